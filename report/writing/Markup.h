// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace report {

// Where an element's tags stand in the lines of the file. Browsers do not care; whoever reads
// or compares the file does.
enum class Layout {
    Inline, // within the line of what is around it
    Line, // its end tag ends a line
    Block, // its start tag ends a line, and so does its end tag
    // It and every element inside it (whatever their own layout) each start a line, indented by
    // four blanks a level below it, and so does the end tag of one that holds elements; but not
    // inside an element that holds text, whose words a line break would part.
    Tree,
};

// The one builder of the report's HTML and SVG: elements, their attributes, text, and trusted
// markup that this program wrote itself (declarations, the page's style sheet and fixed prose).
// Text and attribute values are escaped here and nowhere else. A start tag stays open for
// attributes until whatever comes next.
class Markup
{
public:
    Markup &start(const char *name, Layout layout = Layout::Inline);
    Markup &end();
    // An element with nothing inside: <rect .../> as in XML, or an HTML void element, <meta ...>.
    Markup &empty(const char *name, Layout layout = Layout::Inline);
    Markup &htmlVoid(const char *name, Layout layout = Layout::Inline);
    Markup &attribute(const char *name, const QString &value);
    Markup &text(const QString &text);
    Markup &trusted(const QString &markup);
    Markup &element(const char *name, Layout layout, const QString &text); // start, text, end
    Markup &endLine();

    QByteArray toUtf8() const;

private:
    struct Open
    {
        const char *name;
        Layout layout;
        int treeLevel; // below the root of its tree, or -1 outside any tree
        bool holdsElements = false;
        bool holdsText = false;
    };

    void startTag(const char *name, Layout layout);
    void finishStartTag();
    void heldText();
    void newLineAt(int treeLevel);
    void escape(const QString &text, bool inAttribute);

    QString m_markup;
    QList<Open> m_open;
    enum class Pending { None, Element, Empty, Void } m_pending = Pending::None;
    Open m_pendingTag{ nullptr, Layout::Inline, -1 };
};

} // namespace report
