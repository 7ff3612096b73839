/*
 * Keeps components in a tree and works out visibility and world placement along it.
 * SetupAttachment records only the link upward; OnRegister later adds the component to its
 * parent's AttachChildren, and walks downward see it from then on. Walks upward follow
 * AttachParent until it is null, so they end only because SetupAttachment refuses cycles.
 */
#include "Components/SceneComponent.h"

#include "UObject/GarbageCollection.h"

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bVisible(true)
{
}

// Ignored once the component is registered, because OnRegister has by then entered it in the
// parent's child list.
void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	// A component cannot hang below itself, directly or through its own children.
	if (IsRegistered() || InParent == this || (InParent && InParent->IsAttachedTo(this)))
	{
		return;
	}
	AttachParent = InParent;
	AttachSocketName = InSocketName;
}

void USceneComponent::OnRegister()
{
	Super::OnRegister();
	if (USceneComponent* Parent = AttachParent.Get())
	{
		// Registering again must not list the component twice.
		if (!Parent->AttachChildren.Contains(this))
		{
			Parent->AttachChildren.Add(this);
		}
	}
}

bool USceneComponent::IsAttachedTo(const USceneComponent* TestComp) const
{
	if (TestComp)
	{
		for (const USceneComponent* Comp = AttachParent.Get(); Comp; Comp = Comp->AttachParent.Get())
		{
			if (Comp == TestComp)
			{
				return true;
			}
		}
	}
	return false;
}

void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	Children.Reset();
	for (USceneComponent* Child : AttachChildren)
	{
		if (Child)
		{
			Children.Add(Child);
		}
	}
	if (bIncludeAllDescendants)
	{
		// Children is also the work queue: Num() is read afresh on each pass, so appended
		// grandchildren are visited in turn, level by level.
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			for (USceneComponent* Grandchild : Children[Index]->AttachChildren)
			{
				if (Grandchild)
				{
					Children.Add(Grandchild);
				}
			}
		}
	}
}

void USceneComponent::SetVisibility(bool bNewVisibility, EVisibilityPropagation PropagateToChildren)
{
	bool bRecurseChildren = PropagateToChildren == EVisibilityPropagation::Propagate;
	// Propagate goes down the tree even when this flag already matches; DirtyOnly does so only
	// after a real change.
	if (bNewVisibility != GetVisibleFlag())
	{
		bRecurseChildren = bRecurseChildren || PropagateToChildren == EVisibilityPropagation::DirtyOnly;
		SetVisibleFlag(bNewVisibility);
		OnVisibilityChanged();
	}

	if (!bRecurseChildren)
	{
		return;
	}
	// Walks the whole tree below without recursion; children only change their own flag.
	TArray<USceneComponent*> Pending;
	Pending.Append(AttachChildren);
	while (Pending.Num() > 0)
	{
		USceneComponent* Child = Pending.Pop();
		if (!Child)
		{
			continue;
		}
		if (PropagateToChildren == EVisibilityPropagation::Propagate)
		{
			// NoPropagation, because this loop queues the child's own children itself.
			Child->SetVisibility(bNewVisibility, EVisibilityPropagation::NoPropagation);
		}
		else
		{
			Child->OnVisibilityChanged();
		}
		Pending.Append(Child->AttachChildren);
	}
}

bool USceneComponent::IsVisible() const
{
	return GetVisibleFlag();
}

void USceneComponent::OnVisibilityChanged()
{
}

void USceneComponent::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	USceneComponent* This = static_cast<USceneComponent*>(InThis);
	// Taken by reference so the collector can clear a slot, one reason the walks over
	// AttachChildren test for null.
	for (USceneComponent*& Child : This->AttachChildren)
	{
		Collector.AddReferencedObject(Child, This);
	}
	Super::AddReferencedObjects(InThis, Collector);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
	RelativeLocation = NewTransform.GetTranslation();
	RelativeRotation = NewTransform.Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
}

FTransform USceneComponent::GetComponentTransform() const
{
	FTransform Transform = GetRelativeTransform();
	// Child on the left, parent on the right: with no rotation or scaling, (10, 0, 0) under a
	// parent at (0, 5, 0) ends at (10, 5, 0).
	for (const USceneComponent* Parent = AttachParent.Get(); Parent; Parent = Parent->AttachParent.Get())
	{
		Transform = Transform * Parent->GetRelativeTransform();
	}
	return Transform;
}
