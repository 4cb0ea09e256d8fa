#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace shell {

// The method guide of a program: its HTML page from the resources in the language the
// programs speak (":/guides/<Program>.<language>.html", the Russian ":/guides/<Program>.html"
// where there is none), shown in a text browser window that can be printed. One window per
// program and parent: asked again, it comes to the front. `about`, when given, is offered as
// the window's "О программе" button.
void ShowGuide(QWidget* parent, const QString& program, const std::function<void()>& about = {});

// F1 in `window` (while it is the active window) shows the program's guide over it.
void InstallGuideKey(QWidget* window, const QString& program, const std::function<void()>& about = {});

// The resource path of a program's guide, in the language the programs speak.
QString GuidePath(const QString& program);

}  // namespace shell
