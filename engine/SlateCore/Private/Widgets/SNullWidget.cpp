/*
 * Creates the single shared widget that stands for "no content", made hit-test invisible so that
 * it is not itself a pointer target.
 */
#include "Widgets/SNullWidget.h"

#include "Widgets/SLeafWidget.h"

namespace
{
	class SNullWidgetContent : public SLeafWidget
	{
	public:
		SLATE_BEGIN_ARGS(SNullWidgetContent)
		{
		}
		SLATE_END_ARGS()

		SNullWidgetContent()
		{
			SetVisibility(EVisibility::HitTestInvisible);
		}
	};
}

TSharedRef<SWidget> SNullWidget::NullWidget = MakeShared<SNullWidgetContent>();
