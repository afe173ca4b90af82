#pragma once
// TAction: a command shared by the controls that show it. Its Caption, Enabled, Hint, Visible,
// Checked and HelpContext show on every client control; a client's Click executes it.

#include <functional>
#include <string>
#include <vector>

#include "core/Export.h"
#include "gui/kernel/Component.h"

namespace morvane {

class TControl;

class MORVANE_API TAction : public TComponent {
  public:
    explicit TAction(TComponent* AOwner);
    ~TAction() override;

    // Fires OnExecute; true when a handler ran. A disabled action executes nothing.
    virtual bool Execute();
    // Fires OnUpdate (a handler refreshes Enabled, Checked, ...); true when one ran.
    virtual bool Update();

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value);
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);

    // The controls that show the action (TControl::SetAction registers them).
    int ClientCount() const { return static_cast<int>(FClients.size()); }
    void RegisterClient(TControl* Client);
    void UnRegisterClient(TControl* Client);

    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Tells every client that a property changed.
    void Change();

  private:
    std::vector<TControl*> FClients;
    std::string FCaption;
    bool FEnabled = true;
    bool FVisible = true;
    bool FChecked = false;
    std::string FHint;
    int FHelpContext = 0;
    int FImageIndex = -1;
};

}  // namespace morvane
