#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "SlotBase.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

// A panel that places each child at a given position and size, in order: later children lie over
// earlier ones.
class SLATE_API SCanvas : public SPanel
{
public:
	class SLATE_API FSlot : public TSlotBase<FSlot>
	{
	public:
		struct FSlotArguments : public TSlotBase<FSlot>::FSlotArguments
		{
			explicit FSlotArguments(TUniquePtr<FSlot> InSlot)
				: TSlotBase<FSlot>::FSlotArguments(MoveTemp(InSlot))
			{
			}

			FSlotArguments& Position(TAttribute<FVector2D> InPosition)
			{
				GetSlot()->SetPosition(MoveTemp(InPosition));
				return *this;
			}

			FSlotArguments& Size(TAttribute<FVector2D> InSize)
			{
				GetSlot()->SetSize(MoveTemp(InSize));
				return *this;
			}
		};

		void SetPosition(TAttribute<FVector2D> InPosition) { PositionAttr = MoveTemp(InPosition); }
		FVector2D GetPosition() const { return PositionAttr.Get(FVector2D::ZeroVector); }
		void SetSize(TAttribute<FVector2D> InSize) { SizeAttr = MoveTemp(InSize); }
		FVector2D GetSize() const { return SizeAttr.Get(FVector2D::ZeroVector); }

	private:
		TAttribute<FVector2D> PositionAttr;
		TAttribute<FVector2D> SizeAttr;
	};

	// Adds its slot to the canvas when it goes out of scope, once its setters have run.
	class SLATE_API FScopedWidgetSlotArguments : public FSlot::FSlotArguments
	{
	public:
		FScopedWidgetSlotArguments(TUniquePtr<FSlot> InSlot, SCanvas& InOwner)
			: FSlot::FSlotArguments(MoveTemp(InSlot)), Owner(InOwner)
		{
		}
		FScopedWidgetSlotArguments(const FScopedWidgetSlotArguments&) = delete;
		FScopedWidgetSlotArguments& operator=(const FScopedWidgetSlotArguments&) = delete;
		~FScopedWidgetSlotArguments();

	private:
		SCanvas& Owner;
	};

	SLATE_BEGIN_ARGS(SCanvas)
	{
	}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
	SLATE_END_ARGS()

	static FSlot::FSlotArguments Slot() { return FSlot::FSlotArguments(MakeUnique<FSlot>()); }

	void Construct(const FArguments& InArgs);

	FScopedWidgetSlotArguments AddSlot() { return FScopedWidgetSlotArguments(MakeUnique<FSlot>(), *this); }
	// Returns the index the widget's slot had, or INDEX_NONE when the canvas does not hold it.
	int32 RemoveSlot(const TSharedRef<SWidget>& SlotWidget) { return Children.Remove(SlotWidget); }
	void ClearChildren() { Children.Empty(); }

	virtual FChildren* GetChildren() override { return &Children; }

protected:
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	TPanelChildren<FSlot> Children;
};
