/*
 * Keeps a tree of components in which an owner deletes what it owns and components hear of each
 * other's coming and going. Insert and Remove change the list of owned components and keep the
 * name index, the owner pointer and running broadcasts in step with it. Destroying tells the
 * components linked by FreeNotification first, then the owner, whose Notification passes the news
 * down its tree. Broadcasts in progress are chained from FBroadcast, so handlers may change the
 * list or even delete the broadcasting component.
 */
#include "gui/kernel/Component.h"

#include <algorithm>

namespace morvane {

namespace {

// From the back: components mostly leave in the reverse order of their arrival.
void EraseOne(std::vector<TComponent*>& List, const TComponent* Item) {
    auto It = std::find(List.rbegin(), List.rend(), Item);
    // A reverse iterator's base() points one past its element, hence the step: for C in A, B, C,
    // base() is the end and next(It).base() is C itself. A missing item changes nothing.
    if (It != List.rend()) List.erase(std::next(It).base());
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
    // This runs while only the TComponent part is built and the name is still empty, so an
    // opInsert handler must not use the new component as its derived type.
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    DestroyComponents();
    // A handler may have deleted the component that is broadcasting to it. The frames live on the
    // stack of Notification and outlast this object, so the flag can tell those loops to stop
    // touching it.
    for (TBroadcast* B = FBroadcast; B; B = B->Outer) B->OwnerGone = true;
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
    // The loop above emptied the links but left csFreeNotification set, so the test below still
    // sees that others once asked.
    if (!FOwner) return;
    // An owner that is being destroyed takes its components away without telling their
    // siblings, who go too; only a component others asked about is announced.
    if (FOwner->FComponentState.Contains(csDestroying) &&
        !FComponentState.Contains(csFreeNotification))
        FOwner->Remove(this);
    else
        FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* Instance = FComponents.back();
        // Detached before the delete, so the component's own Destroying finds no owner and
        // announces nothing to its siblings. Taking back() afresh each time allows for destructors
        // that remove further components.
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
    // A cycle of owners would make walks such as SetDesigning endless. If A owns B, inserting A
    // into B stops here.
    for (const TComponent* O = this; O; O = O->FOwner)
        if (O == AComponent) throw EComponentError("A component cannot own its owner");
    // Checked before the old owner lets go, so a name clash throws with the ownership unchanged.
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

std::string TComponent::NameKey(const std::string& Name) {
    return UpperCase(Name);
}

void TComponent::SaveBroadcasts() {
    for (TBroadcast* B = FBroadcast; B; B = B->Outer)
        if (!B->Saved) {
            // Next counts the components not yet told, so only those are copied: with five owned
            // and index 3 being told, entries 0 to 2 are saved. A broadcast during which the list
            // never changes needs no copy.
            B->Rest.assign(FComponents.begin(),
                           FComponents.begin() + static_cast<std::ptrdiff_t>(B->Next));
            B->Saved = true;
        }
}

void TComponent::Insert(TComponent* AComponent) {
    SaveBroadcasts();
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    if (!AComponent->FName.empty()) FNames[NameKey(AComponent->FName)] = AComponent;
}

void TComponent::Remove(TComponent* AComponent) {
    // Has to come before the erase, which shifts the indexes. With A, B, C, D and C being told,
    // removing A would put C at index 1, where it would be told twice.
    SaveBroadcasts();
    for (TBroadcast* B = FBroadcast; B; B = B->Outer)
        std::replace(B->Rest.begin(), B->Rest.end(), AComponent, static_cast<TComponent*>(nullptr));
    EraseOne(FComponents, AComponent);
    AComponent->FOwner = nullptr;
    if (AComponent->FName.empty()) return;
    auto It = FNames.find(NameKey(AComponent->FName));
    if (It != FNames.end() && It->second == AComponent) FNames.erase(It);
}

TComponent* TComponent::FindComponent(const std::string& AName) const {
    if (AName.empty()) return nullptr;
    auto It = FNames.find(NameKey(AName));
    return It == FNames.end() ? nullptr : It->second;
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName) {
    // Names differing only in case count as the same, so changing edit1 to Edit1 is not a clash.
    if (!AComponent || NewName.empty() || SameText(CurName, NewName)) return;
    TComponent* Existing = FindComponent(NewName);
    if (Existing && Existing != AComponent)
        throw EComponentError("A component named " + NewName + " already exists");
}

void TComponent::SetName(const std::string& NewName) {
    if (FName == NewName) return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError("'" + NewName + "' is not a valid component name");
    if (FOwner) {
        FOwner->ValidateRename(this, FName, NewName);
        auto& Names = FOwner->FNames;
        if (!FName.empty()) {
            // The old key goes before the new one is set. When only the case changes both keys are
            // equal, and the reverse order would erase the new entry. The checks that can reject
            // the name have already run, so a refused name leaves the index as it was.
            auto It = Names.find(NameKey(FName));
            if (It != Names.end() && It->second == this) Names.erase(It);
        }
        if (!NewName.empty()) Names[NameKey(NewName)] = this;
    }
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
    // The link is stored on both sides, so whichever component dies first can take itself out of
    // the other's list. Each side holds it once at most, which lets RemoveFreeNotification clear
    // it with a single erase.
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
    if (FComponents.empty()) return;
    // Forward to everything owned, last first, as the list stood: a handler may free owned
    // components or give them away (those are skipped) or add some (those are not told).
    TBroadcast Frame;
    Frame.Next = FComponents.size();
    Frame.Outer = FBroadcast;
    FBroadcast = &Frame;
    // Unchains the frame even when a handler throws. If the owner is gone, Self points to freed
    // memory and must not be written.
    struct TPop {
        TComponent* Self;
        TBroadcast& Frame;
        ~TPop() {
            if (!Frame.OwnerGone) Self->FBroadcast = Frame.Outer;
        }
    } Pop{this, Frame};
    while (Frame.Next > 0 && !Frame.OwnerGone) {
        --Frame.Next;
        TComponent* C = Frame.Saved ? Frame.Rest[Frame.Next] : FComponents[Frame.Next];
        if (C && C != AComponent) C->Notification(AComponent, Operation);
    }
}

}  // namespace morvane
