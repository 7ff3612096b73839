/*
 * Answers what one user has focused, captured and under the cursor. Focus changes are handed to
 * FSlateApplication, while pointer captures are kept here, in a map from pointer index to widget
 * path; the cursor is the pointer at CursorPointerIndex. The paths are weak, so an entry can
 * outlive its captor until it is released or replaced, and the queries test the widget rather than
 * the entry.
 */
#include "Framework/Application/SlateUser.h"

#include "Framework/Application/SlateApplication.h"
#include "Widgets/SWidget.h"

FSlateUser::FSlateUser(int32 InUserIndex, TSharedPtr<ICursor> InCursor)
	: UserIndex(InUserIndex)
	, Cursor(MoveTemp(InCursor))
{
}

FSlateUser::~FSlateUser() = default;

TSharedPtr<SWidget> FSlateUser::GetFocusedWidget() const
{
	return WeakFocusPath.GetLastWidget().Pin();
}

bool FSlateUser::SetFocus(const TSharedRef<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	return FSlateApplication::Get().SetUserFocus(static_cast<uint32>(UserIndex), WidgetToFocus, ReasonFocusIsChanging);
}

void FSlateUser::ClearFocus(EFocusCause ReasonFocusIsChanging)
{
	FSlateApplication::Get().ClearUserFocus(static_cast<uint32>(UserIndex), ReasonFocusIsChanging);
}

bool FSlateUser::HasFocus(TSharedPtr<const SWidget> Widget) const
{
	// Without the validity test, a null Widget would equal the null focus of a user who has
	// focused nothing.
	return Widget.IsValid() && GetFocusedWidget() == Widget;
}

bool FSlateUser::HasFocusedDescendants(TSharedRef<const SWidget> Widget) const
{
	// On the path but not at its end: for a focus path of window, panel, button, the panel
	// qualifies and the button does not.
	return IsWidgetInFocusPath(Widget) && !HasFocus(Widget);
}

bool FSlateUser::IsWidgetInFocusPath(TSharedPtr<const SWidget> Widget) const
{
	return Widget.IsValid() && WeakFocusPath.ContainsWidget(Widget.Get());
}

bool FSlateUser::HasAnyCapture() const
{
	for (const auto& Pair : PointerCaptorPathsByIndex)
	{
		if (Pair.Value.GetLastWidget().IsValid())
		{
			return true;
		}
	}
	return false;
}

bool FSlateUser::HasCursorCapture() const
{
	return HasCapture(FSlateApplication::CursorPointerIndex);
}

bool FSlateUser::HasCapture(uint32 PointerIndex) const
{
	return GetPointerCaptor(PointerIndex).IsValid();
}

bool FSlateUser::DoesWidgetHaveAnyCapture(TSharedPtr<const SWidget> Widget) const
{
	// A destroyed captor's weak pointer also compares as null, so a null Widget would match its
	// leftover entry below.
	if (!Widget.IsValid())
	{
		return false;
	}
	for (const auto& Pair : PointerCaptorPathsByIndex)
	{
		if (Pair.Value.GetLastWidget().HasSameObject(Widget.Get()))
		{
			return true;
		}
	}
	return false;
}

bool FSlateUser::DoesWidgetHaveCursorCapture(TSharedPtr<const SWidget> Widget) const
{
	return Widget.IsValid() && GetCursorCaptor() == Widget;
}

TSharedPtr<SWidget> FSlateUser::GetCursorCaptor() const
{
	return GetPointerCaptor(FSlateApplication::CursorPointerIndex);
}

TSharedPtr<SWidget> FSlateUser::GetPointerCaptor(uint32 PointerIndex) const
{
	const FWeakWidgetPath* CaptorPath = PointerCaptorPathsByIndex.Find(PointerIndex);
	return CaptorPath != nullptr ? CaptorPath->GetLastWidget().Pin() : nullptr;
}

bool FSlateUser::SetCursorCaptor(TSharedRef<SWidget> Widget, const FWidgetPath& EventPath)
{
	return SetPointerCaptor(FSlateApplication::CursorPointerIndex, Widget, EventPath);
}

bool FSlateUser::SetPointerCaptor(uint32 PointerIndex, TSharedRef<SWidget> Widget, const FWidgetPath& EventPath)
{
	// Cutting the event's path at the widget spares a search; a widget off that path is looked for
	// in the windows.
	FWidgetPath CaptorPath = EventPath.IsValid() ? EventPath.GetPathDownTo(Widget) : FWidgetPath();
	if (!CaptorPath.IsValid())
	{
		FSlateApplication::Get().FindPathToWidget(Widget, CaptorPath);
	}

	// Taking the capture again is no loss of it.
	if (GetPointerCaptor(PointerIndex) != Widget)
	{
		// The old captor hears of its loss before the new path is stored. This comes ahead of the
		// path check, so a failed call still takes the pointer from another captor.
		ReleaseCapture(PointerIndex);
	}
	if (!CaptorPath.IsValid())
	{
		return false;
	}
	PointerCaptorPathsByIndex.Add(PointerIndex, FWeakWidgetPath(CaptorPath));
	return true;
}

void FSlateUser::ReleaseAllCapture()
{
	// ReleaseCapture removes from the map and calls into widgets, which may change it too, so the
	// keys are copied before the loop.
	TArray<uint32> PointerIndices;
	for (const auto& Pair : PointerCaptorPathsByIndex)
	{
		PointerIndices.Add(Pair.Key);
	}
	for (const uint32 PointerIndex : PointerIndices)
	{
		ReleaseCapture(PointerIndex);
	}
}

void FSlateUser::ReleaseCursorCapture()
{
	ReleaseCapture(FSlateApplication::CursorPointerIndex);
}

void FSlateUser::ReleaseCapture(uint32 PointerIndex)
{
	const TSharedPtr<SWidget> Captor = GetPointerCaptor(PointerIndex);
	// Removed before the callback, so that a captor that queries or releases this pointer from
	// OnMouseCaptureLost finds no capture and is not notified twice. The pinned Captor keeps the
	// widget alive meanwhile.
	PointerCaptorPathsByIndex.Remove(PointerIndex);
	if (Captor.IsValid())
	{
		Captor->OnMouseCaptureLost(FCaptureLostEvent(static_cast<uint32>(UserIndex), PointerIndex));
	}
}

FWidgetPath FSlateUser::GetCaptorPath(uint32 PointerIndex) const
{
	const FWeakWidgetPath* CaptorPath = PointerCaptorPathsByIndex.Find(PointerIndex);
	return CaptorPath != nullptr ? CaptorPath->ToWidgetPath() : FWidgetPath();
}

UE::Slate::FDeprecateVector2DResult FSlateUser::GetCursorPosition() const
{
	if (Cursor.IsValid())
	{
		return FVector2f(Cursor->GetPosition());
	}
	return PreviousPointerPositionsByIndex.FindRef(FSlateApplication::CursorPointerIndex);
}

UE::Slate::FDeprecateVector2DResult FSlateUser::GetPreviousCursorPosition() const
{
	// Until a position has been recorded, previous and current are the same, which reads as no
	// movement.
	if (const FVector2f* Previous = PreviousPointerPositionsByIndex.Find(FSlateApplication::CursorPointerIndex))
	{
		return *Previous;
	}
	return GetCursorPosition();
}

void FSlateUser::SetCursorPosition(int32 PosX, int32 PosY)
{
	if (Cursor.IsValid())
	{
		Cursor->SetPosition(PosX, PosY);
	}
}

void FSlateUser::SetCursorPosition(const UE::Slate::FDeprecateVector2DParameter& NewCursorPos)
{
	// 10.7 becomes 10 and -0.25 becomes -1; a plain cast to int32 would turn the latter into 0.
	SetCursorPosition(FMath::FloorToInt32(NewCursorPos.X), FMath::FloorToInt32(NewCursorPos.Y));
}

bool FSlateUser::IsWidgetUnderCursor(TSharedPtr<const SWidget> Widget) const
{
	const FWeakWidgetPath* UnderCursor = WidgetsUnderPointerLastEventByIndex.Find(FSlateApplication::CursorPointerIndex);
	return Widget.IsValid() && UnderCursor != nullptr && UnderCursor->ContainsWidget(Widget.Get());
}

FWeakWidgetPath FSlateUser::GetLastWidgetsUnderCursor() const
{
	return WidgetsUnderPointerLastEventByIndex.FindRef(FSlateApplication::CursorPointerIndex);
}
