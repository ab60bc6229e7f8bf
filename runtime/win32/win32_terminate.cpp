// The handler std::terminate calls, in place of libstdc++'s verbose one, in
// both Windows programs, the window and the console calculator.
//
// The verbose handler writes the type of the exception that ended the
// program to stderr, which a Windows program without a console does not
// have, and for that links the whole C++ demangler: about 78 KB of the
// window's exe, 75 KB of the console program's.
// Defining the function here keeps the linker from taking libstdc++'s. It is
// reached only by an error that escapes every handler; the form catches and
// shows those that leave an event handler, and the program goes on; the
// console program says a failed calculation in Turkish and ends with 2.

#include <cxxabi.h>

#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
