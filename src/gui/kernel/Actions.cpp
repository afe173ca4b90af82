/*
 * Holds the shared state of a command and pushes each change out to the controls registered as its
 * clients. A setter ignores an equal value, otherwise stores the new one and calls Change, which
 * calls ActionChange on each client still registered. The client list holds plain pointers, kept
 * valid by the free notification requested at registration and handled in Notification. Execute
 * and Update run in the other direction, calling the handlers assigned to the action.
 */
#include "gui/kernel/Actions.h"

#include <algorithm>

#include "gui/kernel/Controls.h"

namespace morvane {

TAction::TAction(TComponent* AOwner) : TComponent(AOwner) {}

TAction::~TAction() {
    Destroying();
    // Clients are told through the free notification (Destroying); nothing is left here but
    // the list itself.
    FClients.clear();
}

bool TAction::Execute() {
    // True means that a handler was called, not that it achieved anything.
    if (!FEnabled || !OnExecute) return false;
    CallEvent(OnExecute, this);
    return true;
}

bool TAction::Update() {
    if (!OnUpdate) return false;
    CallEvent(OnUpdate, this);
    return true;
}

void TAction::RegisterClient(TControl* Client) {
    // A second registration is ignored, so one removal is enough to drop a client and Change calls
    // it once.
    if (!Client || std::find(FClients.begin(), FClients.end(), Client) != FClients.end()) return;
    FClients.push_back(Client);
    FreeNotification(Client);
}

void TAction::UnRegisterClient(TControl* Client) {
    auto It = std::find(FClients.begin(), FClients.end(), Client);
    if (It != FClients.end()) FClients.erase(It);
}

void TAction::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove) {
        auto It = std::find(FClients.begin(), FClients.end(), AComponent);
        if (It != FClients.end()) FClients.erase(It);
    }
}

void TAction::Change() {
    // A client's ActionChange may unregister itself (or others): walk a copy, checking each.
    const TLiveToken Alive = LiveToken();
    // The membership test also keeps clients destroyed during the walk from being called, since
    // Notification has taken them off the list. The token comes first because a client may free
    // the action itself.
    const std::vector<TControl*> Clients = FClients;
    for (TControl* C : Clients) {
        if (!Alive.Alive()) return;
        if (std::find(FClients.begin(), FClients.end(), C) != FClients.end())
            C->ActionChange(this, false);
    }
}

void TAction::SetCaption(const std::string& Value) {
    if (FCaption == Value) return;
    // Stored before Change, so clients read the new value; Change comes last because the action
    // may not outlive it.
    FCaption = Value;
    Change();
}

void TAction::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    Change();
}

void TAction::SetVisible(bool Value) {
    if (FVisible == Value) return;
    FVisible = Value;
    Change();
}

void TAction::SetChecked(bool Value) {
    if (FChecked == Value) return;
    FChecked = Value;
    Change();
}

void TAction::SetHint(const std::string& Value) {
    if (FHint == Value) return;
    FHint = Value;
    Change();
}

void TAction::SetHelpContext(int Value) {
    if (FHelpContext == Value) return;
    FHelpContext = Value;
    Change();
}

void TAction::SetImageIndex(int Value) {
    if (FImageIndex == Value) return;
    FImageIndex = Value;
    Change();
}

}  // namespace morvane
