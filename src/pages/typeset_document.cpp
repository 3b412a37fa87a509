/*
 * Builds typeset reports as Qt rich text, using a fixed 96-dpi layout device, a serif body font
 * and a size-checked logo loader. appendTypesetReport writes the school's header and then each
 * report block as its own paragraph, with spacing measured in body lines. startTypesetDocument
 * must run on a document before reports are appended, so that layout and fonts match wherever the
 * document is painted or saved. The logo reaches the document as an image resource under one name,
 * and every inserted picture refers to it by that name.
 */
#include "pages/typeset_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace tallowby::print {

namespace {

// A picture file larger than this, or a picture of more pixels a side, is not
// a logo: reading it would take memory for nothing.
constexpr qint64 kLogoFileLimit = 8 * 1024 * 1024;
constexpr int kLogoSideLimit = 6000;
// The logo's height on the page, in the document's pixels (1/96 inch): about 20 mm.
constexpr double kLogoHeight = 76.0;

// Every picture block refers to the logo by this name, and appendTypesetReport stores the image
// under it.
const QUrl kLogoName(QStringLiteral("tallowby-logo"));

// The device documents are laid out on: a picture of 96 dots an inch.
QPaintDevice& layoutDevice() {
    // Made once and shared, so every document is laid out at the same density.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // Example: 96 / 0.0254 ≈ 3779.5, rounded to 3780 dots a metre; QImage keeps density only
        // in dots per metre.
        const int dotsPerMetre = qRound(kLayoutDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

QTextCharFormat characters(const QFont& base, double scale, bool bold) {
    QTextCharFormat format;
    QFont font = base;
    // Sizes are relative to the body: a scale of 1.5 on a 10 pt body gives 15 pt.
    font.setPointSizeF(base.pointSizeF() * scale);
    font.setBold(bold);
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    return format;
}

QTextBlockFormat block(double spaceAbove, double spaceBelow) {
    QTextBlockFormat format;
    format.setTopMargin(spaceAbove);
    format.setBottomMargin(spaceBelow);
    return format;
}

// A new block, except for the document's very first, which is there already.
void nextBlock(QTextCursor& cursor, bool& first, const QTextBlockFormat& format, const QTextCharFormat& chars) {
    // An empty document already has one block. Formatting it in place, instead of inserting
    // another, keeps the report from starting with an empty line.
    if (first) {
        cursor.setBlockFormat(format);
        cursor.setBlockCharFormat(chars);
        // The block's and the cursor's character formats are both set, so the text inserted next
        // takes these characters.
        cursor.setCharFormat(chars);
        first = false;
    } else {
        cursor.insertBlock(format, chars);
    }
}

}  // namespace

QString qtText(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QFont typesetBodyFont(int pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::Serif);
    font.setFixedPitch(false);
    font.setPointSizeF(pointSize);
    // Latin text set without ligatures: "fi" stays two letters, so a PDF's
    // text is found and copied as typed (scripts that need shaping keep it).
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

LogoPicture loadLogo(const std::string& path) {
    LogoPicture logo;
    if (path.empty()) return logo;
    const QString name = qtText(path);
    const QFileInfo info(name);
    const auto refuse = [&](const QString& why) {
        logo.image = QImage();
        logo.problem = QStringLiteral("The logo %1 is not shown: %2").arg(name, why);
        return logo;
    };
    if (!info.exists() || !info.isFile()) return refuse(QStringLiteral("there is no such file."));
    if (info.size() > kLogoFileLimit) return refuse(QStringLiteral("the file is larger than 8 MB."));
    QImageReader reader(name);
    reader.setAllocationLimit(64);  // megabytes: a damaged header cannot ask for more
    const QSize size = reader.size();
    // Checked from the header before decoding; a size the header does not give goes on to be read
    // and checked again below.
    if (size.isValid() && (size.width() > kLogoSideLimit || size.height() > kLogoSideLimit))
        return refuse(QStringLiteral("the picture is larger than %1 pixels a side.").arg(kLogoSideLimit));
    if (!reader.read(&logo.image) || logo.image.isNull())
        return refuse(QStringLiteral("it could not be read as a picture (%1).").arg(reader.errorString()));
    // The decoded picture is checked as well, since the header's size may be missing or differ.
    if (logo.image.width() > kLogoSideLimit || logo.image.height() > kLogoSideLimit)
        return refuse(QStringLiteral("the picture is larger than %1 pixels a side.").arg(kLogoSideLimit));
    return logo;
}

void startTypesetDocument(QTextDocument& document, const PageStyle& style) {
    document.documentLayout()->setPaintDevice(&layoutDevice());
    document.setDefaultFont(typesetBodyFont(style.fontSize));
    document.setDocumentMargin(0);
}

void appendTypesetReport(QTextCursor& cursor, const TypesetReport& report, const PageStyle& style,
                         const LogoPicture& logo, bool pageBreakBefore) {
    QTextDocument& document = *cursor.document();
    const QFont body = typesetBodyFont(style.fontSize);
    // Spacing is in multiples of this body line spacing on the layout device; for example, 0.3 of
    // a line goes under the logo.
    const double line = QFontMetricsF(body, &layoutDevice()).lineSpacing();
    const QTextCharFormat plain = characters(body, 1.0, false);
    // True only for an empty document with no break wanted. With a break, the report always
    // inserts a new block, which carries the break.
    bool first = document.isEmpty() && !pageBreakBefore;
    // The first block of this report: it carries the page break.
    const auto opening = [&](QTextBlockFormat format) {
        if (pageBreakBefore) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            // Cleared after its first use, so only the report's first block breaks the page.
            pageBreakBefore = false;
        }
        return format;
    };

    if (!logo.image.isNull()) {
        document.addResource(QTextDocument::ImageResource, kLogoName, logo.image);
        QTextBlockFormat right = opening(block(0, line * 0.3));
        right.setAlignment(Qt::AlignRight);
        nextBlock(cursor, first, right, plain);
        QTextImageFormat picture;
        picture.setName(kLogoName.toString());
        picture.setHeight(kLogoHeight);
        // The width keeps the picture's proportions: a 400×200 logo at 76 px high is 152 px wide;
        // the max keeps a zero height from dividing.
        picture.setWidth(kLogoHeight * logo.image.width() / std::max(1, logo.image.height()));
        cursor.insertImage(picture);
    }
    if (!style.schoolName.empty()) {
        nextBlock(cursor, first, opening(block(0, 0)), characters(body, 1.3, true));
        cursor.insertText(qtText(style.schoolName));
    }
    for (const std::string& addressLine : style.schoolAddress) {
        nextBlock(cursor, first, opening(block(0, 0)), plain);
        cursor.insertText(qtText(addressLine));
    }
    const bool schoolShown = !logo.image.isNull() || !style.schoolName.empty() || !style.schoolAddress.empty();
    double gap = schoolShown ? line * 1.5 : 0;  // between the school's details and the report

    for (const ReportBlock& b : report.blocks) {
        switch (b.kind) {
            case ReportBlock::Kind::Title:
                nextBlock(cursor, first, opening(block(gap, line * 0.6)), characters(body, 1.5, true));
                // Titles, headings and paragraphs take only their block's first line.
                cursor.insertText(qtText(b.lines.front()));
                break;
            case ReportBlock::Kind::Heading:
                // A heading keeps at least 0.8 of a line above it, and more when it follows the
                // school's details.
                nextBlock(cursor, first, opening(block(std::max(gap, line * 0.8), line * 0.3)),
                          characters(body, 1.15, true));
                cursor.insertText(qtText(b.lines.front()));
                break;
            case ReportBlock::Kind::Lines:
                for (std::size_t i = 0; i < b.lines.size(); ++i) {
                    const bool last = i + 1 == b.lines.size();
                    // Each line of a Lines block becomes its own paragraph, so the breaks are
                    // kept. The gap goes above the first line and half a line below the last.
                    nextBlock(cursor, first, opening(block(i == 0 ? gap : 0, last ? line * 0.5 : 0)), plain);
                    cursor.insertText(qtText(b.lines[i]));
                }
                break;
            case ReportBlock::Kind::Paragraph:
                nextBlock(cursor, first, opening(block(gap, line * 0.5)), plain);
                cursor.insertText(qtText(b.lines.front()));
                break;
        }
        // Only the first block takes the gap.
        gap = 0;
    }
    if (pageBreakBefore) {  // a report with nothing in it still has its page
        nextBlock(cursor, first, opening(block(0, 0)), plain);
    }
}

}  // namespace tallowby::print
