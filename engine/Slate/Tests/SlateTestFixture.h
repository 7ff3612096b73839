/*
 * Lets tests drive a real Slate application and observe which widgets its input reaches. The
 * fixture creates the application before each test and shuts it down afterwards, while its helpers
 * build windows and events and feed them to the application's Process functions. A probe used as
 * window content appends entries such as "Probe.Down" to a log that the test supplies, then
 * answers handled or unhandled as it was configured. The order of the entries is therefore the
 * order in which the calls arrived.
 */
#pragma once

#include "Framework/Application/SlateApplication.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/SCanvas.h"
#include "Widgets/SLeafWidget.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A widget that writes down what reaches it and answers as it is told.
class SProbe : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SProbe)
		: _Name(TEXT("Probe"))
		, _bHandles(false)
		, _bFocusable(false)
	{
	}
		SLATE_ARGUMENT(const TCHAR*, Name)
		SLATE_ARGUMENT(bool, bHandles)
		SLATE_ARGUMENT(bool, bFocusable)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, std::vector<std::string>* InLog = nullptr)
	{
		// Copied into a std::string in the same statement, because the buffer behind TCHAR_TO_UTF8
		// is gone once the statement ends.
		Name = TCHAR_TO_UTF8(InArgs._Name);
		bHandles = InArgs._bHandles;
		bFocusable = InArgs._bFocusable;
		// The log is borrowed, so it must outlive every call the probe may still receive. Several
		// probes can share one log, which then shows their relative order. With a null log the
		// probe still replies but records nothing.
		Log = InLog;
	}

	virtual bool SupportsKeyboardFocus() const override { return bFocusable; }
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override { Note("Tick"); }
	virtual FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override { return Note("FocusReceived"); }
	virtual void OnFocusLost(const FFocusEvent& InFocusEvent) override { Note("FocusLost"); }
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override { return Note("KeyDown"); }
	virtual FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override { return Note("KeyUp"); }
	virtual FReply OnAnalogValueChanged(const FGeometry& MyGeometry, const FAnalogInputEvent& InAnalogInputEvent) override { return Note("Analog"); }
	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override { return Note("Down"); }
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override { return Note("Up"); }
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override { return Note("Move"); }
	virtual void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		// Enter and leave also run the base version, unlike the other overrides, so that the base
		// class's own handling of them is kept.
		SLeafWidget::OnMouseEnter(MyGeometry, MouseEvent);
		Note("Enter");
	}
	virtual void OnMouseLeave(const FPointerEvent& MouseEvent) override
	{
		SLeafWidget::OnMouseLeave(MouseEvent);
		Note("Leave");
	}
	virtual void OnMouseCaptureLost(const FCaptureLostEvent& CaptureLostEvent) override { Note("CaptureLost"); }

	std::string Name;
	bool bHandles = false;
	bool bFocusable = false;

private:
	// Writes "Name.Event" and turns bHandles into the reply. Handlers that return void call it for
	// the log entry alone and drop the reply.
	FReply Note(const char* Event)
	{
		if (Log != nullptr)
		{
			Log->push_back(Name + "." + Event);
		}
		return bHandles ? FReply::Handled() : FReply::Unhandled();
	}

	std::vector<std::string>* Log = nullptr;
};

class FSlateTest : public ::testing::Test
{
protected:
	virtual void SetUp() override { FSlateApplication::Create(); }
	virtual void TearDown() override { FSlateApplication::Shutdown(); }

	// Usable only between SetUp and TearDown, as the application exists only for that span.
	static FSlateApplication& App() { return FSlateApplication::Get(); }

	static TSharedRef<SWindow> AddWindow(const FVector2D& Position, const FVector2D& Size, const TSharedRef<SWidget>& Content)
	{
		return App().AddWindow(SNew(SWindow).ScreenPosition(Position).ClientSize(Size)[Content]);
	}

	// The position serves as both the current and the last one, so the event's cursor delta is (0,
	// 0) even when it reports a move. A valid button becomes the effecting button and is also
	// listed as pressed; the default of Invalid leaves the pressed set empty.
	static FPointerEvent MouseAt(const FVector2D& Position, const FKey& Button = EKeys::Invalid, uint32 UserIndex = 0)
	{
		TSet<FKey> Pressed;
		if (Button.IsValid())
		{
			Pressed.Add(Button);
		}
		return FPointerEvent(UserIndex, FSlateApplication::CursorPointerIndex, Position, Position, Pressed, Button, 0.0f, FModifierKeysState());
	}

	// The character and key codes are 0, so a test using this can tell keys apart only by FKey.
	static FKeyEvent KeyEvent(const FKey& Key, uint32 UserIndex = 0, bool bIsRepeat = false) { return FKeyEvent(Key, FModifierKeysState(), UserIndex, bIsRepeat, 0, 0); }

	static FAnalogInputEvent StickEvent(const FKey& Axis, float Value, uint32 UserIndex = 0) { return FAnalogInputEvent(Axis, FModifierKeysState(), UserIndex, false, 0, 0, Value); }

	// The user moves the platform mouse: the cursor goes there and Slate hears of it.
	static void MoveMouseTo(const FVector2D& Position)
	{
		// The cursor is placed before the event is sent, so that code asking for the cursor
		// position while handling the event sees the same point.
		App().SetCursorPos(Position);
		App().ProcessMouseMoveEvent(MouseAt(Position));
	}

	// Moves, presses and releases at one point. The release event, built by the same helper as the
	// press, still lists the left button as pressed.
	static void Click(const FVector2D& Position)
	{
		MoveMouseTo(Position);
		App().ProcessMouseButtonDownEvent(nullptr, MouseAt(Position, EKeys::LeftMouseButton));
		App().ProcessMouseButtonUpEvent(MouseAt(Position, EKeys::LeftMouseButton));
	}

	// Returns the path from window to leaf as raw pointers, for comparing by identity. They own
	// nothing, so the widgets must be kept alive elsewhere.
	static std::vector<const SWidget*> WidgetsOf(const FWidgetPath& Path)
	{
		std::vector<const SWidget*> Widgets;
		for (const FArrangedWidget& Arranged : Path.Widgets)
		{
			Widgets.push_back(Arranged.GetWidgetPtr());
		}
		return Widgets;
	}
};
