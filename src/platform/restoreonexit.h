#pragma once

// Puts a variable back to the value it had when the guard was made, however
// the scope ends: a tentative change made to judge something (a line end
// moved onto a pin for a loop search) never outlives the judgement.
template <class T>
class RestoreOnExit {
public:
    explicit RestoreOnExit(T& ref) : m_ref(ref), m_saved(ref) {}
    ~RestoreOnExit() { m_ref = m_saved; }
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;

private:
    T& m_ref;
    T m_saved;
};
