#pragma once

#include "shell/core/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace shell {

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;

enum class ControlKind { PushButton, DefPushButton, GroupBox, Label, Edit, CheckBox, RadioButton, Slider, Icon };

// Style bits of a control.
enum ControlStyle : unsigned {
    kVisible = 0,
    kHidden = 1u << 0,
    kDisabled = 1u << 1,
    kGroupStart = 1u << 2,  // first radio button of a group
    kReadOnly = 1u << 3,    // an edit the student can read and select, not change
};

// One control of a dialog: id, kind, caption (for an icon control, the icon id as text),
// and its place in dialog units: x, y, width, height.
struct ControlSpec {
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Label;
    std::string text;
    int x = 0, y = 0, cx = 0, cy = 0;
    unsigned style = kVisible;
    // What a screen reader calls a field; none: the label just before it in the template.
    std::string name;
};

// A key that gives a command wherever the focus is in the dialog, as a button would: "F5",
// "Ctrl+T".
struct Accelerator {
    std::string key;
    int id = 0;
};

// A dialog template: caption, size in dialog units, frame, keys and controls.
struct DialogResource {
    std::string caption;
    int cx = 0, cy = 0;
    bool captionBar = true;                  // caption with system menu and close box
    std::optional<Point> position;           // in dialog units; centred when not given
    bool enterIsOk = true;                   // Enter acts as OK when no default button is set
    bool escapeIsCancel = true;              // Escape acts as Cancel
    std::vector<ControlSpec> controls;
    std::vector<Accelerator> accelerators;
    // What a screen reader says of the window besides its title: its keys, for one.
    std::string description;
};

// Dialog units to client pixels, rounded as the platform maps a dialog rectangle: one unit
// is a quarter of the dialog font's average width (6 px) across and an eighth of its height
// (13 px) down, each edge rounded to the nearest pixel, halves away from zero.
Rect MapDialogRect(const Rect& units);
Size MapDialogSize(int cx, int cy);
// Where a control of a template stands, in client pixels.
Rect ControlArea(const ControlSpec& control);

}  // namespace shell
