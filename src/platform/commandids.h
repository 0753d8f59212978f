#pragma once

// Command ids of menus, toolbar buttons and status-bar panes. They key the
// string table (status text and tip), the Chinese text table and the
// accelerators, so they keep their numbers.
namespace cmd {
constexpr int FileNew = 57600;
constexpr int FileOpen = 57601;
constexpr int FileClose = 57602;
constexpr int FileSave = 57603;
constexpr int FileSaveAs = 57604;
constexpr int FilePageSetup = 57605;
constexpr int FilePrintSetup = 57606;
constexpr int FilePrint = 57607;
constexpr int FilePrintDirect = 57608;  // print without the print dialog
constexpr int FilePrintPreview = 57609;
constexpr int FileMru1 = 57616;  // ..57619: the four recent files
constexpr int AppExit = 57665;
constexpr int AppAbout = 57664;
constexpr int HelpContents = 57667;
constexpr int FileNewLad = 32824;
constexpr int MsgTextSettings = 32835;
constexpr int Properties = 32779;
constexpr int ConvertToFbd = 3015;
constexpr int SaveAllFiles = 32777;

constexpr int EditClear = 57632;  // Delete
constexpr int EditCopy = 57634;
constexpr int EditCut = 57635;
constexpr int EditPaste = 57637;
constexpr int EditSelectAll = 57642;
constexpr int EditUndo = 57643;
constexpr int EditRedo = 57644;
constexpr int AlignVertically = 32854;
constexpr int AlignHorizontally = 32855;
constexpr int GoToBlock = 32709;
constexpr int BlockProperties = 32829;

constexpr int ViewToolbar = 59392;
constexpr int ViewStatusBar = 59393;
constexpr int ViewSimulationBar = 59580;
constexpr int ViewInputsBar = 32813;
constexpr int ViewOutputsBar = 32812;
constexpr int ViewInfoWindow = 32817;
constexpr int ZoomIn = 6020;
constexpr int ZoomOut = 6021;
constexpr int PageLayout = 6022;
constexpr int PlcMonit = 1350;

constexpr int Connect = 32801;
constexpr int CutJoin = 32780;
constexpr int Separate = 32809;
constexpr int Join = 32787;
constexpr int GoToPartner = 32850;
constexpr int Selection = 32816;
constexpr int SelectionMenu = 32790;  // the selection tools' popup command
constexpr int InsertComments = 32822;
constexpr int Simulation = 32802;
constexpr int Download = 32807;  // PC->Device
constexpr int Upload = 32806;    // Device->PC
constexpr int ClockSetting = 32798;
constexpr int SummerWinter = 32815;
constexpr int ClearProgram = 32820;
constexpr int IoStatus = 32830;
constexpr int WifiSetup = 32853;
constexpr int RemoteWifiSetup = 32856;
constexpr int RunStop = 32794;
constexpr int SelectHardware = 32819;

constexpr int ComConfiguration = 32773;
constexpr int Language = 32852;
constexpr int FrameBgColor = 32834;
constexpr int WireColor = 32795;
constexpr int ViewBgColor = 32818;

constexpr int WindowCascade = 57650;
constexpr int WindowTile = 57651;

constexpr int ToolChanged = 1079;  // palette pick to the active view
constexpr int PaneButton = 110;    // status-bar bitmap button
constexpr int PaneSeries = 131;    // status-bar series text
}  // namespace cmd

// Operations of a device request (the wParam of WM_COMM_REQUEST).
namespace commop {
constexpr int RunStop = 3;
constexpr int Download = 5;
constexpr int Upload = 6;
constexpr int ClearProgram = 12;
constexpr int IoStatus = 13;
constexpr int WifiSetup = 14;
constexpr int ClockDialog = 18;
constexpr int SummerWinter = 19;
constexpr int RemoteWifiSetup = 26;
constexpr int Exchange = 23;         // lParam: the exchange flags
constexpr int RemoteWifiReset = 27;  // sent, not posted
constexpr int ProgressDialog = 32;
constexpr int Cancel = 85;  // the progress dialog's Cancel
}  // namespace commop
