/*
 * Runs the naming form's window. Each edit change and button click goes through the message map to
 * a one-line method that passes m_form and m_view to the matching vuvu handler, so the dialog
 * holds no naming logic of its own. DoDataExchange copies each control's text to and from its
 * member of m_form, and that is how the view's ReadForm and WriteForm reach the fields.
 * OnInitDialog ticks the double-name box and gives the title its large font. OnCtlColor picks each
 * control's text colour by its id.
 */
#include "CNamingDlg.h"

#include "CWinApp.h"
#include "EntryHandlers.h"
#include "FormControls.h"
#include "HelpText.h"
#include "Query.h"
#include "resource.h"

namespace {

// Created when the window first opens; kept until the program ends.
CFont& TitleFont()
{
    static CFont font;
    return font;
}

// Red for the title, magenta for the version, blue for the three name labels, and black for the
// note, footer and three edit fields; any other id falls to green.
COLORREF TextColourOf(int id)
{
    switch (id) {
    case IDC_TITLE: return RGB(255, 0, 0);
    case IDC_VERSION: return RGB(255, 0, 255);
    case IDC_SURNAME_LABEL:
    case IDC_GIVEN1_LABEL:
    case IDC_GIVEN2_LABEL: return RGB(0, 0, 255);
    case IDC_SCOPE_NOTE:
    case IDC_FOOTER:
    case IDC_SURNAME:
    case IDC_GIVEN1:
    case IDC_GIVEN2: return RGB(0, 0, 0);
    default: return RGB(0, 127, 0);
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CNamingDlg, CDialog)
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_EN_CHANGE(IDC_SURNAME, OnChangeSurname)
ON_EN_CHANGE(IDC_GIVEN1, OnChangeGiven1)
ON_EN_CHANGE(IDC_GIVEN2, OnChangeGiven2)
ON_BN_CLICKED(IDC_DOUBLE_NAME, OnDoubleName)
ON_BN_CLICKED(IDC_QUERY, OnQuery)
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_HELP_BUTTON, OnShowHelp)
END_MESSAGE_MAP()

CNamingDlg::CNamingDlg(CWnd* parent)
    : CDialog(IDD_NAMING_DIALOG, parent), m_hIcon(AfxGetApp() ? AfxGetApp()->LoadIcon(IDR_MAINFRAME) : nullptr),
      m_view(*this)
{
}

void CNamingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Each kFormControls entry pairs a control id with a pointer to a NamingForm member. A new
    // field therefore needs a new entry in that table, not a new line here.
    for (const vuvu::FormControl& control : vuvu::kFormControls)
        DDX_Text(pDX, control.id, m_form.*control.text);
}

BOOL CNamingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    // DoDataExchange carries only text, so the check state is set on the control and in m_form
    // separately, and the two must agree.
    GetDlgItem(IDC_DOUBLE_NAME)->SendMessage(BM_SETCHECK, BST_CHECKED);
    m_form.m_bDoubleName = true;
    CFont& title = TitleFont();
    // The font is static and created once, so a second opening of the dialog reuses it. SetFont
    // does not copy the font, so it must outlive the title control.
    if (!title.IsCreated())
        title.CreateFont(40, 0, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    GetDlgItem(IDC_TITLE)->SetFont(&title, TRUE);
    return TRUE;
}

// Enter neither closes the window nor runs a command.
void CNamingDlg::OnOK() {}

void CNamingDlg::OnCancel() { CDialog::OnCancel(); }

void CNamingDlg::OnPaint()
{
    // Only a minimized window draws the icon itself; otherwise the base dialog paints.
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    int cxIcon = GetSystemMetrics(SM_CXICON);
    int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Centres the icon, rounding up. A 32-pixel icon in a 37-pixel-wide client gives x = (37 - 32
    // + 1) / 2 = 3.
    int x = (rect.Width() - cxIcon + 1) / 2;
    int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CNamingDlg::OnQueryDragIcon() { return m_hIcon; }

HBRUSH CNamingDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT ctlColor)
{
    // The base class's brush is kept, and only the text colour changes.
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, ctlColor);
    pDC->SetTextColor(TextColourOf(pWnd->GetDlgCtrlID()));
    return brush;
}

// The vuvu handlers reach the controls only through m_view, so they also run against views with no
// window, as the bench's NullView shows.
void CNamingDlg::OnChangeSurname() { vuvu::OnChangeSurname(m_form, m_view); }
void CNamingDlg::OnChangeGiven1() { vuvu::OnChangeGiven1(m_form, m_view); }
void CNamingDlg::OnChangeGiven2() { vuvu::OnChangeGiven2(m_form, m_view); }
void CNamingDlg::OnDoubleName() { vuvu::OnDoubleName(m_form, m_view); }
void CNamingDlg::OnQuery() { vuvu::OnQuery(m_form, m_view); }
void CNamingDlg::OnShowHelp() { vuvu::OnShowHelp(m_form, m_view); }
