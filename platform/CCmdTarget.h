#pragma once
// Message maps: a constant table per class from message, notification code and control id to
// member function, each table chained to its base class's.
#include "WinTypes.h"

class CCmdTarget;
class CDC;
class CWnd;

using AFX_PMSG = void (CCmdTarget::*)();

enum AfxSig {
    AfxSig_end = 0,
    AfxSig_vv,      // void ()
    AfxSig_hv,      // HCURSOR ()
    AfxSig_ctlcolor // HBRUSH (CDC*, CWnd*, UINT)
};

// The handler, in the member of its signature.
union AfxHandler {
    AFX_PMSG pfn;
    HCURSOR (CCmdTarget::*pfnQueryIcon)();
    HBRUSH (CCmdTarget::*pfnCtlColor)(CDC*, CWnd*, UINT);
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    AfxSig nSig;
    AfxHandler handler;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // The entry for the message in this object's maps, most derived first; nullptr when none.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;
    // Runs the WM_COMMAND handler of (id, code) if the maps have one.
    BOOL OnCmdMsg(UINT id, UINT code);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The message-map macros are laid out as the tables they build.
// clang-format off
#define DECLARE_MESSAGE_MAP()                        \
protected:                                           \
    static const AFX_MSGMAP* GetThisMessageMap();    \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                \
    {                                                                              \
        using ThisClass = theClass;                                                \
        using TheBaseClass = baseClass;                                            \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                       \
    {0, 0, 0, AfxSig_end, {nullptr}}                                              \
    }                                                                           \
    ;                                                                           \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, messageEntries}; \
    return &messageMap;                                                         \
    }

#define AFX_VOID_HANDLER(memberFxn) {.pfn = static_cast<AFX_PMSG>(&ThisClass::memberFxn)}
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, 0, static_cast<UINT>(id), AfxSig_vv, AFX_VOID_HANDLER(memberFxn)},
#define ON_EN_CHANGE(id, memberFxn) \
    {WM_COMMAND, EN_CHANGE, static_cast<UINT>(id), AfxSig_vv, AFX_VOID_HANDLER(memberFxn)},
#define ON_BN_CLICKED(id, memberFxn) \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), AfxSig_vv, AFX_VOID_HANDLER(memberFxn)},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, AfxSig_vv, AFX_VOID_HANDLER(OnPaint)},
#define ON_WM_QUERYDRAGICON()           \
    {WM_QUERYDRAGICON, 0, 0, AfxSig_hv, \
     {.pfnQueryIcon = static_cast<HCURSOR (CCmdTarget::*)()>(&ThisClass::OnQueryDragIcon)}},
#define ON_WM_CTLCOLOR()                      \
    {WM_CTLCOLOR, 0, 0, AfxSig_ctlcolor,      \
     {.pfnCtlColor = static_cast<HBRUSH (CCmdTarget::*)(CDC*, CWnd*, UINT)>(&ThisClass::OnCtlColor)}},
// clang-format on
