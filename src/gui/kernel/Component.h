#pragma once
// TComponent: owned components, names, component state and the notification rules.
//
// Owner and parent are different things. The owner frees what it owns (DestroyComponents, at
// the end of the owner's destruction). Destroying a component first expires its liveness
// token, tells every component that asked (FreeNotification) and removes it from its owner,
// whose Notification(this, opRemove) is also forwarded to everything the owner owns; so a
// reference to a destroyed component is cleared, never left dangling. Controls are also
// removed from their parent first (gui/Controls.h).
//
// For other engineers: a non-visual component (TTimer, TImageList, TPopupMenu) derives from
// TComponent, takes the owner in its constructor and overrides Notification to drop the
// references it keeps. Code that fires an event which may destroy the component checks a
// liveness token afterwards:
//     const TLiveToken alive = LiveToken();
//     CallEvent(OnTimer, this);
//     if (!alive.Alive()) return;  // the handler destroyed us: touch nothing

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Classes.h"
#include "core/Export.h"
#include "core/Set.h"
#include "core/SysUtils.h"

namespace morvane {

class MORVANE_API EComponentError : public Exception {
  public:
    using Exception::Exception;
};

enum TComponentStateItem {
    csLoading,
    csReading,
    csWriting,
    csDestroying,
    csDesigning,
    csAncestor,
    csUpdating,
    csFixups,
    csFreeNotification,
    csInline,
    csDesignInstance,
};
using TComponentState = TSet<TComponentStateItem>;

enum TOperation { opInsert, opRemove };

// Tells whether a component is still alive. Copyable; it never keeps the component alive.
// Destruction expires it first thing, before any notification is sent.
class MORVANE_API TLiveToken {
  public:
    TLiveToken() = default;
    explicit TLiveToken(std::weak_ptr<const void> Flag) : FFlag(std::move(Flag)) {}
    bool Alive() const { return !FFlag.expired(); }

  private:
    std::weak_ptr<const void> FFlag;
};

// Fires an event through a copy of it: a handler may free the component that holds the event,
// and with it the closure that is running. An unassigned event is skipped.
template <class TEvent, class... TArgs>
void CallEvent(const TEvent& Event, TArgs&&... Args) {
    if (!Event) return;
    const TEvent Handler = Event;
    Handler(std::forward<TArgs>(Args)...);
}

class MORVANE_API TComponent : public TPersistent {
  public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // Raises EListError for an index out of range.
    TComponent* Components(int Index) const;
    // The position in the owner's list, or -1 without an owner.
    int ComponentIndex() const;

    // Takes AComponent from its current owner (if any) and makes this its owner.
    void InsertComponent(TComponent* AComponent);
    // Leaves AComponent without an owner; it is then freed by whoever holds it.
    void RemoveComponent(TComponent* AComponent);
    // Frees every owned component, last first.
    void DestroyComponents();
    // The owned component of that name (case-insensitive), or nullptr.
    TComponent* FindComponent(const std::string& AName) const;

    const std::string& Name() const { return FName; }
    // A name is empty or an identifier, unique (case-insensitively) among the owner's
    // components; anything else raises EComponentError and keeps the old name.
    void SetName(const std::string& NewName);
    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t Value) { FTag = Value; }

    TComponentState ComponentState() const { return FComponentState; }
    // Form reading marks a component loading (csLoading, csReading) before assigning its
    // properties and calls Loaded afterwards.
    void SetLoading(bool Loading);
    // Design mode for this component and everything it owns.
    void SetDesigning(bool Designing);
    // Called once every property of a loaded component has been read; clears csLoading.
    virtual void Loaded();

    // AComponent is told (Notification(this, opRemove)) when this component is destroyed, and
    // this one when AComponent is; the link goes both ways until either side goes.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    TLiveToken LiveToken() const { return TLiveToken(FAlive); }

    // Nesting in form files, besides controls on their parents. A component that lives inside
    // another one (a menu item inside its menu or its parent item) answers HasParent: it is
    // written inside that component, in the order GetChildren lists, and never beside the
    // root's other components. Reading hands each non-control component nested in this one to
    // AcceptChild, which takes it as a child where it belongs here and answers whether it may
    // stay; the base lets a component that lives on its own stay (it simply belongs to the
    // root) and refuses one that needs a parent.
    virtual bool HasParent() const { return false; }
    virtual void GetChildren(const std::function<void(TComponent*)>& /*Proc*/) const {}
    virtual bool AcceptChild(TComponent* Child) { return !Child->HasParent(); }

  protected:
    // opInsert: AComponent was given to this owner. opRemove: AComponent is being destroyed or
    // leaves this owner; drop every reference to it. The base forwards an owner's
    // notifications to every owned component. Overrides call the base.
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    // Marks the component as being destroyed, expires its token, tells the components that
    // asked and leaves the owner. Idempotent; a class whose destructor must run these steps
    // before its own teardown (controls) calls it first thing.
    void Destroying();
    virtual void ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName);

  private:
    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    static std::string NameKey(const std::string& Name);
    // A Notification passing over the owned components, last first, without copying them: the
    // first change to the list (a handler freeing, adding or giving away components) saves the
    // ones not yet told, and a component that leaves is struck from every saved list.
    struct TBroadcast {
        std::size_t Next = 0;  // the components before this index are still to be told
        bool Saved = false;
        bool OwnerGone = false;
        std::vector<TComponent*> Rest;
        TBroadcast* Outer = nullptr;
    };
    void SaveBroadcasts();

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    // The named components among FComponents by their names in upper case: names are unique
    // within an owner regardless of case, and found without looking at every sibling.
    std::unordered_map<std::string, TComponent*> FNames;
    TBroadcast* FBroadcast = nullptr;
    std::vector<TComponent*> FFreeNotifies;
    std::string FName;
    std::intptr_t FTag = 0;
    TComponentState FComponentState;
    std::shared_ptr<const void> FAlive;
    bool FDestroyingDone = false;
};

// True when Name is an identifier: a letter or "_" followed by letters, digits and "_".
MORVANE_API bool IsValidIdent(const std::string& Name);

}  // namespace morvane
