#pragma once
// The application: runs the one dialog modally and ends when it closes.
#include "CWinApp.h"

class CNamingApp : public CWinApp {
public:
    CNamingApp();
    ~CNamingApp() override = default;

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
