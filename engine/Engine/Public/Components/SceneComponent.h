/*
 * Places components in a tree by storing a location, rotation and scale relative to the parent.
 * SetupAttachment sets the upward link and socket name, and registration adds the downward one, so
 * a child can know its parent before the parent lists it. World transforms are derived from the
 * stored values by following the upward links. Visibility is a separate flag on each component,
 * set with a choice of how far the change reaches.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "SceneComponent.generated.h"

UCLASS(BlueprintType)
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	enum class EVisibilityPropagation : uint8
	{
		NoPropagation,
		DirtyOnly,
		Propagate,
	};

	USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Names the parent before registration; the parent lists the child once the child registers.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);

	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;
	bool IsAttachedTo(const USceneComponent* TestComp) const;

	// False maps to DirtyOnly, not NoPropagation, so leaving children wholly out takes the enum
	// overload.
	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false)
	{
		SetVisibility(bNewVisibility, bPropagateToChildren ? EVisibilityPropagation::Propagate : EVisibilityPropagation::DirtyOnly);
	}
	void SetVisibility(bool bNewVisibility, EVisibilityPropagation PropagateToChildren);
	virtual bool IsVisible() const;
	bool GetVisibleFlag() const { return bVisible; }

	// AttachChildren is no UPROPERTY, so the garbage collector learns of those references only
	// through this report.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	void SetRelativeLocation(const FVector& NewLocation) { RelativeLocation = NewLocation; }
	void SetRelativeRotation(const FRotator& NewRotation) { RelativeRotation = NewRotation; }
	void SetRelativeScale3D(const FVector& NewScale3D) { RelativeScale3D = NewScale3D; }
	void SetRelativeTransform(const FTransform& NewTransform);
	const FVector& GetRelativeLocation() const { return RelativeLocation; }
	const FRotator& GetRelativeRotation() const { return RelativeRotation; }
	const FVector& GetRelativeScale3D() const { return RelativeScale3D; }
	// Scale applies first, then rotation, then translation: with scale 2, no rotation and location
	// X 10, a point at X 1 lands at X 12.
	FTransform GetRelativeTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D); }
	// Worked out along the attachment chain on each call: nothing here moves often enough to need a cached copy.
	FTransform GetComponentTransform() const;
	FVector GetComponentLocation() const { return GetComponentTransform().GetLocation(); }

protected:
	virtual void OnRegister() override;
	virtual void OnVisibilityChanged();

private:
	void SetVisibleFlag(bool bInVisible) { bVisible = bInVisible; }

	UPROPERTY()
	TObjectPtr<USceneComponent> AttachParent;

	UPROPERTY()
	FName AttachSocketName;

	// Filled at registration, not copied from an archetype; reported by AddReferencedObjects.
	TArray<USceneComponent*> AttachChildren;

	// Has no initializer, unlike the transform fields below, so starting out visible depends on
	// the constructor.
	uint8 bVisible : 1;

	UPROPERTY()
	FVector RelativeLocation = FVector(0.0);

	UPROPERTY()
	FRotator RelativeRotation = FRotator(0.0);

	UPROPERTY()
	FVector RelativeScale3D = FVector(1.0);
};
