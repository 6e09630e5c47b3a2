#include "views/home/NewsFrame.h"

#include "tools/venue/PlaceData.h"

namespace {

// Beyond this the stated size is a mistake, and the text would be out of reach below the picture.
constexpr double MAX_ASPECT_RATIO = 10;

} // namespace

NewsFrame::NewsFrame(MainEventDispatcher &dispatcher, const PlaceData &place)
    : Page("RootNews", dispatcher)
    , m_place(place)
{
}

QUrl NewsFrame::picture() const
{
    return m_place.getImageURL(m_news.dh_standard);
}

double NewsFrame::aspectRatio() const
{
    const QSizeF size = m_news.dh_standard_data;
    return size.isEmpty() ? 0 : std::min(size.height() / size.width(), MAX_ASPECT_RATIO);
}

void NewsFrame::frameShow()
{
    const NewsObject *news = m_place.news(frameData().item);
    m_news = news ? *news : NewsObject();
    Q_EMIT changed();
}
