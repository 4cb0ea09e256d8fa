#pragma once

#include <QApplication>

#include <memory>

namespace shell {

// Makes a program's application object. Without a display the toolkit would abort with
// lines of its own; instead the program prints one line saying so on standard error, in the
// programs' language, and ends with status 1. What the toolkit says while it starts on a display is passed on.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, const char* program);

}  // namespace shell
