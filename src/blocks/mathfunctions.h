#pragma once

// The functions of the mathematical blocks 860-879 on one input word, apart
// from the blocks that carry them, so that each rule can be checked alone.
// x and y are signed 16-bit input words; b is the Base, a the Amp factor.
namespace MathFunction {

int Mod(int x, int b);
int Rem(int x, int b);
// Base 0 natural, 1 binary, 2 decimal logarithm; any other base gives 0.
int Log(int x, int b, double a);
int Sqrt(int x, double a);
int Abs(int x);
// Powers keep their fraction: the results are not truncated.
double Pow2(int x, double a);
double Exp(int x, double a);
// Decimal places b are limited to 0..5.
int Fix(int x, int b);
int Round(int x, int b);
int Sin(int x, double a);
int Cos(int x, double a);
int Tan(int x, double a);
int Cot(int x, double a);
int Sec(int x, double a);
int Csc(int x, double a);
int GcdOf(int x, int y);
int LcmOf(int x, int y);
// One root of A y'^2 + B y' + C = y, scaled by a; dir 0 the + root, 1 the - root.
int Quad(int A, int B, int C, int dir, int y, double a);

}  // namespace MathFunction
