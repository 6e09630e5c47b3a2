/*
 * Filters the streets of the page record by the typed text. Each edit runs the index again, and
 * the rows take their names from the matches it returned.
 */
#include "views/checkout/SearchFrame.h"

#include "tools/look/Translates.h"

SearchFrame::SearchFrame(MainEventDispatcher &dispatcher, const Translates &translates)
    : Page("RootSearch", dispatcher)
    , m_translates(translates)
    , m_rows([this](int row) { return m_translates.textOrSelf(m_found.value(row).name); })
{
    m_input.setNecessary(true);
    connect(&m_input, &InputObject::edited, this, &SearchFrame::search);
}

QString SearchFrame::hint() const
{
    // A record without streets gives the "begin" hint even when text has been typed.
    const bool searched = !m_input.input().isEmpty() && !frameData().items.isEmpty();
    return searched ? "RootSearch.label.text.noResults" : "RootSearch.label.text.begin";
}

void SearchFrame::select(int row)
{
    if (row >= 0 && row < m_found.size()) {
        dispatch("ROOT_SEARCH", "STREET_IS_SELECTED", m_found.value(row));
    }
}

void SearchFrame::frameShow()
{
    m_index = StreetIndex(frameData().items, m_translates);
    m_input.setTitle(frameData().field);
    m_input.setInput({});
    search();
}

void SearchFrame::search()
{
    m_found = m_index.find(m_input.input());
    // The row callback reads `m_found`, so the new matches must be in place before the refresh.
    m_rows.refresh(m_found.size());
    Q_EMIT hintChanged();
}
