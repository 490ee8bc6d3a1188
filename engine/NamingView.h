#pragma once
// What the handlers may ask of the dialog. The dialog and the in-memory dialog implement it.

namespace vuvu {

class NamingView {
public:
    virtual ~NamingView() = default;

    // All seven exchanged control texts into the form. Control notifications raised meanwhile
    // are dropped.
    virtual void ReadForm() = 0;
    // All seven form texts into their controls; a control whose text already equals its
    // member (under 256 bytes) is left untouched. Notifications raised meanwhile are dropped.
    virtual void WriteForm() = 0;

    // Whether the 复名 box is ticked, asked of the box itself, not of the form.
    virtual bool IsDoubleNameTicked() const = 0;
    // Enables or disables the second given field.
    virtual void EnableGiven2(bool enable) = 0;
};

} // namespace vuvu
