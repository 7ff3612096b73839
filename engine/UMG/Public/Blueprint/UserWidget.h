#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtr.h"

#include "UserWidget.generated.h"

class APlayerController;
class ULocalPlayer;
class UWorld;
struct FGeometry;

UCLASS(Abstract, EditInlineNew, BlueprintType, Blueprintable)
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UUserWidget(const FObjectInitializer& ObjectInitializer);

	// Made once, right after creation; true only on the first call.
	virtual bool Initialize();
	bool IsInitialized() const { return bInitialized; }

	// What CreateWidget makes: a widget of the class inside the controller, owned by its player.
	static UUserWidget* CreateWidgetInstance(APlayerController& OwnerPC, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	// Without a player: the widget lives in the world and asks no player's input.
	static UUserWidget* CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);

	void SetOwningPlayer(APlayerController* LocalPlayerController);
	APlayerController* GetOwningPlayer() const;
	// The owning player's local player; a widget made without one answers for the widget it is part of.
	ULocalPlayer* GetOwningLocalPlayer() const;

	// Called every frame while the widget's Slate widget is shown.
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime);

	// Content event fired when the Slate widget is built.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category="User Interface", meta=(Keywords="Begin Play"))
	void Construct();

protected:
	// Called each time the Slate widget is built; fires the content's "Construct".
	virtual void NativeConstruct();

	virtual TSharedRef<SWidget> RebuildWidget() override;
	virtual void OnWidgetRebuilt() override;

private:
	static UUserWidget* CreateInstanceInternal(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName, APlayerController* OwningPlayer);

	TWeakObjectPtr<APlayerController> OwningPlayer;
	bool bInitialized = false;
};

template<typename WidgetT = UUserWidget, typename OwnerT>
WidgetT* CreateWidget(OwnerT* OwningObject, TSubclassOf<UUserWidget> UserWidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
{
	if (OwningObject == nullptr)
	{
		return nullptr;
	}
	return Cast<WidgetT>(UUserWidget::CreateWidgetInstance(*OwningObject, UserWidgetClass, WidgetName));
}
