#include "gui/kernel/Component.h"

#include <algorithm>

namespace morvane {

namespace {

void EraseOne(std::vector<TComponent*>& List, const TComponent* Item) {
    auto It = std::find(List.begin(), List.end(), Item);
    if (It != List.end()) List.erase(It);
}

}  // namespace

bool IsValidIdent(const std::string& Name) {
    if (Name.empty()) return false;
    auto IsAlpha = [](char C) {
        return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
    };
    if (!IsAlpha(Name[0])) return false;
    return std::all_of(Name.begin() + 1, Name.end(),
                       [&](char C) { return IsAlpha(C) || (C >= '0' && C <= '9'); });
}

TComponent::TComponent(TComponent* AOwner) : FAlive(std::make_shared<int>(0)) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    DestroyComponents();
}

void TComponent::Destroying() {
    if (FDestroyingDone) return;
    FDestroyingDone = true;
    FComponentState.Include(csDestroying);
    FAlive.reset();
    // Tell the components that asked. Each link is dropped on both sides before the call, so
    // a handler that destroys other components finds no stale entries.
    while (!FFreeNotifies.empty()) {
        TComponent* Other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        EraseOne(Other->FFreeNotifies, this);
        Other->Notification(this, opRemove);
    }
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* Instance = FComponents.back();
        Remove(Instance);
        delete Instance;
    }
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FComponents[static_cast<std::size_t>(Index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    const auto& L = FOwner->FComponents;
    auto It = std::find(L.begin(), L.end(), this);
    return It == L.end() ? -1 : static_cast<int>(It - L.begin());
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (!AComponent || AComponent->FOwner == this) return;
    if (AComponent == this) throw EComponentError("A component cannot own itself");
    for (const TComponent* O = this; O; O = O->FOwner)
        if (O == AComponent) throw EComponentError("A component cannot own its owner");
    ValidateRename(AComponent, "", AComponent->FName);
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    Insert(AComponent);
    if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (!AComponent || AComponent->FOwner != this) return;
    Notification(AComponent, opRemove);
    Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent) {
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent) {
    EraseOne(FComponents, AComponent);
    AComponent->FOwner = nullptr;
}

TComponent* TComponent::FindComponent(const std::string& AName) const {
    if (AName.empty()) return nullptr;
    for (TComponent* C : FComponents)
        if (SameText(C->FName, AName)) return C;
    return nullptr;
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName) {
    if (!AComponent || NewName.empty() || SameText(CurName, NewName)) return;
    TComponent* Existing = FindComponent(NewName);
    if (Existing && Existing != AComponent)
        throw EComponentError("A component named " + NewName + " already exists");
}

void TComponent::SetName(const std::string& NewName) {
    if (FName == NewName) return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError("'" + NewName + "' is not a valid component name");
    if (FOwner) FOwner->ValidateRename(this, FName, NewName);
    FName = NewName;
}

void TComponent::SetLoading(bool Loading) {
    if (Loading) {
        FComponentState.Include(csLoading).Include(csReading);
    } else {
        FComponentState.Exclude(csLoading).Exclude(csReading);
    }
}

void TComponent::SetDesigning(bool Designing) {
    if (Designing)
        FComponentState.Include(csDesigning);
    else
        FComponentState.Exclude(csDesigning);
    for (TComponent* C : FComponents) C->SetDesigning(Designing);
}

void TComponent::Loaded() {
    FComponentState.Exclude(csLoading).Exclude(csReading);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
        FFreeNotifies.push_back(AComponent);
    if (std::find(AComponent->FFreeNotifies.begin(), AComponent->FFreeNotifies.end(), this) ==
        AComponent->FFreeNotifies.end())
        AComponent->FFreeNotifies.push_back(this);
    FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    EraseOne(FFreeNotifies, AComponent);
    EraseOne(AComponent->FFreeNotifies, this);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
    // Forward to everything owned, last first, over a snapshot: a handler may free owned
    // components or give them away.
    std::vector<std::pair<TComponent*, TLiveToken>> Owned;
    Owned.reserve(FComponents.size());
    for (TComponent* C : FComponents) Owned.emplace_back(C, C->LiveToken());
    for (auto It = Owned.rbegin(); It != Owned.rend(); ++It) {
        TComponent* C = It->first;
        if (It->second.Alive() && C->FOwner == this && C != AComponent)
            C->Notification(AComponent, Operation);
    }
}

}  // namespace morvane
