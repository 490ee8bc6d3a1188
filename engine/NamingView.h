#pragma once
// What the handlers may ask of the dialog. The dialog and the in-memory dialog implement it.

class NamingView {
public:
    virtual ~NamingView() = default;

    // All seven exchanged control texts into the form. Control notifications raised meanwhile
    // are dropped.
    virtual void ReadForm() = 0;
    // All seven form texts into their controls; a control whose text already equals its
    // member (under 256 bytes) is left untouched. Notifications raised meanwhile are dropped.
    virtual void WriteForm() = 0;

    virtual bool IsChecked(int controlId) const = 0;
    virtual void EnableControl(int controlId, bool enable) = 0;
};
