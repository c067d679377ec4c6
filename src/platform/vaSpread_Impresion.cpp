// Printing the grid: its visible rows and columns at their screen sizes, in
// bands of pages or reduced to one page, with header and footer lines in
// fonts of their own, inside the margins asked for.
#include "vaSpread.h"

#include <QHeaderView>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <array>

#include "vaSpreadPrivado.h"

namespace {
namespace vaSpread_ImpresionInterno {

// A stretch of a header or footer line in one font.
struct Trozo {
    QString texto;
    QFont fuente;
};
using Parte = QList<Trozo>;
using LineaImpresion = std::array<Parte, 3>;   // left, centre, right

// Point sizes as pixels of the screen the grid is laid out on: the painter
// is scaled from screen pixels to the device, so fonts must scale with it.
QFont FuenteEnPixeles(QFont f, int dpi)
{
    // Only a font sized in points is converted; one already sized in pixels reports a point size
    // of -1 and comes back unchanged. At 96 dpi a 10 point font gives 13.33, rounded to 13 pixels,
    // and never less than 1.
    if (f.pointSizeF() > 0)
        f.setPixelSize(std::max(1, qRound(f.pointSizeF() * dpi / 72.0)));
    return f;
}

// Header and footer texts: /l /c /r choose where what follows goes, /p is the
// page number, /n starts a new line; /fn"Name" and /fz"size" set the font and
// its size, /fb /fi /fu followed by 1 or 0 bold, italic and underline.
QList<LineaImpresion> LineasImpresion(const QString& plantilla, int pagina, const QFont& base, int dpi)
{
    QList<LineaImpresion> lineas;
    // An empty template gives no lines at all and so reserves no height; any other gives at least
    // one line, even if nothing ends up written on it.
    if (plantilla.isEmpty())
        return lineas;
    lineas.append(LineaImpresion());
    QFont fuente = base;
    int lugar = 0;
    // Text goes to the last line, in the place chosen by lugar. It joins the previous run when the
    // font is equal, so plain text read one character at a time still ends up as a single run. The
    // font is converted here and not in fuente, which lets a later size code go on working in
    // points.
    auto agregar = [&](const QString& texto) {
        Parte& parte = lineas.last()[size_t(lugar)];
        const QFont f = FuenteEnPixeles(fuente, dpi);
        if (!parte.isEmpty() && parte.last().fuente == f)
            parte.last().texto += texto;
        else
            parte.append({texto, f});
    };
    for (int i = 0; i < plantilla.size(); ++i) {
        const QChar c = plantilla[i];
        const QChar sig = i + 1 < plantilla.size() ? plantilla[i + 1].toLower() : QChar();
        // Codes are accepted in upper or lower case. A slash at the very end has a null sig,
        // matches nothing and is printed as it is.
        if (c == QLatin1Char('/') && QStringLiteral("lcrpn").contains(sig)) {
            ++i;
            if (sig == QLatin1Char('l')) lugar = 0;
            else if (sig == QLatin1Char('c')) lugar = 1;
            else if (sig == QLatin1Char('r')) lugar = 2;
            else if (sig == QLatin1Char('p')) agregar(QString::number(pagina));
            else lineas.append(LineaImpresion());
            continue;
        }
        // The bound guarantees that both tipo and valor exist before they are read.
        if (c == QLatin1Char('/') && sig == QLatin1Char('f') && i + 3 < plantilla.size()) {
            const QChar tipo = plantilla[i + 2].toLower();
            const QChar valor = plantilla[i + 3];
            if ((tipo == QLatin1Char('n') || tipo == QLatin1Char('z')) && valor == QLatin1Char('"')) {
                const qsizetype cierre = plantilla.indexOf(QLatin1Char('"'), i + 4);
                // Without a closing quote nothing is consumed, and the code is printed literally.
                // With /fz"12" starting at 0, the closing quote is at 6, dato is the two
                // characters from 4, and the loop resumes at 7.
                if (cierre > 0) {
                    const QString dato = plantilla.mid(i + 4, cierre - i - 4);
                    if (tipo == QLatin1Char('n'))
                        fuente.setFamily(dato);
                    else if (const double puntos = dato.toDouble(); puntos > 0)
                        fuente.setPointSizeF(puntos);
                    i = int(cierre);
                    continue;
                }
            }
            if (QStringLiteral("biu").contains(tipo) && (valor == QLatin1Char('0') || valor == QLatin1Char('1'))) {
                const bool activo = valor == QLatin1Char('1');
                if (tipo == QLatin1Char('b')) fuente.setBold(activo);
                else if (tipo == QLatin1Char('i')) fuente.setItalic(activo);
                else fuente.setUnderline(activo);
                // Three here and one from the loop skip the four characters of a code such as
                // /fb1.
                i += 3;
                continue;
            }
        }
        // Ordinary characters arrive here, and so does the slash of any code not recognised above;
        // the characters after it are then read as normal text.
        agregar(QString(c));
    }
    return lineas;
}

// Widths are in screen pixels, the same units the painter uses once it has been scaled.
int AnchoParte(const Parte& parte)
{
    int ancho = 0;
    for (const Trozo& t : parte)
        ancho += QFontMetrics(t.fuente).horizontalAdvance(t.texto);
    return ancho;
}

int AltoLinea(const LineaImpresion& linea, const QFont& base)
{
    int alto = 0;
    for (const Parte& parte : linea)
        for (const Trozo& t : parte)
            alto = std::max(alto, QFontMetrics(t.fuente).height());
    // A line without text keeps the height of the base font, so consecutive /n codes leave blank
    // space.
    return alto > 0 ? alto : QFontMetrics(base).height();
}

int AltoLineas(const QList<LineaImpresion>& lineas, const QFont& base)
{
    int alto = 0;
    for (const auto& l : lineas)
        alto += AltoLinea(l, base);
    return alto;
}

// A line wider than the page in smaller type, so that none of it falls outside.
LineaImpresion AjustadaAlAncho(LineaImpresion linea, int ancho)
{
    const int total = AnchoParte(linea[0]) + AnchoParte(linea[1]) + AnchoParte(linea[2]);
    // The zero test also protects the division below.
    if (total <= ancho || total == 0)
        return linea;
    const double factor = ancho / double(total);
    for (Parte& parte : linea)
        for (Trozo& t : parte)
            t.fuente.setPixelSize(std::max(1, int(t.fuente.pixelSize() * factor)));
    return linea;
}

// Draws downwards from y and returns the position just below the last line.
int DibujarLineas(QPainter& p, const QList<LineaImpresion>& lineasPedidas, int y, int ancho, const QFont& base)
{
    for (const auto& pedida : lineasPedidas) {
        const LineaImpresion l = AjustadaAlAncho(pedida, ancho);
        const int alto = AltoLinea(l, base);
        for (int lugar = 0; lugar < 3; ++lugar) {
            const Parte& parte = l[size_t(lugar)];
            const int anchoParte = AnchoParte(parte);
            // On a page 800 wide, a part 100 wide starts at 0, 350 or 700 according to its place.
            int x = lugar == 0 ? 0 : lugar == 1 ? (ancho - anchoParte) / 2 : ancho - anchoParte;
            for (const Trozo& t : parte) {
                p.setFont(t.fuente);
                const int w = QFontMetrics(t.fuente).horizontalAdvance(t.texto);
                // Runs of different sizes on one line are aligned by their bottom edges.
                p.drawText(QRect(x, y, w + 1, alto), Qt::AlignLeft | Qt::AlignBottom, t.texto);
                x += w;
            }
        }
        y += alto;
    }
    return y;
}

} // namespace vaSpread_ImpresionInterno
} // namespace

void vaSpread::SetPrintHeader(const QString& texto) { d->m_impresion.cabecera = texto; }
void vaSpread::SetPrintFooter(const QString& texto) { d->m_impresion.pie = texto; }
void vaSpread::SetPrintJobName(const QString& nombre) { d->m_impresion.trabajo = nombre; }
// Imprimir does not look at this value; PrintSheet applies it to the printer it creates.
void vaSpread::SetPrintOrientationLandscape(bool apaisado) { d->m_impresion.apaisado = apaisado; }
void vaSpread::SetPrintGrid(bool lineas) { d->m_impresion.lineas = lineas; }
void vaSpread::SetPrintColHeaders(bool ver) { d->m_impresion.cabecerasColumna = ver; }
void vaSpread::SetPrintRowHeaders(bool ver) { d->m_impresion.cabecerasFila = ver; }
// Margins are kept as left, top, right, bottom, in twips, 20 to a point. A negative value means
// that the device keeps its own margin on that side.
void vaSpread::SetPrintMarginLeft(int twips) { d->m_impresion.margenes[0] = twips; }
void vaSpread::SetPrintMarginTop(int twips) { d->m_impresion.margenes[1] = twips; }
void vaSpread::SetPrintMarginRight(int twips) { d->m_impresion.margenes[2] = twips; }
void vaSpread::SetPrintMarginBottom(int twips) { d->m_impresion.margenes[3] = twips; }
void vaSpread::SetPrintSmartPrint(bool unaPagina) { d->m_impresion.unaPagina = unaPagina; }

// Returns the number of pages drawn, or 0 when painting on the device cannot start.
int vaSpread::Imprimir(QPagedPaintDevice& destino)
{
    using namespace vaSpread_ImpresionInterno;
    d->Publicar();
    const auto& m = d->m_impresion.margenes;
    // Margins must be set before the painter opens the device, since they decide the page size
    // measured further down. 1440 twips become 72 points, one inch.
    if (std::any_of(std::begin(m), std::end(m), [](int v) { return v >= 0; })) {
        const QMarginsF actuales = destino.pageLayout().margins(QPageLayout::Point);
        auto puntos = [](int twips, qreal actual) { return twips >= 0 ? twips / 20.0 : actual; };
        destino.setPageMargins(QMarginsF(puntos(m[0], actuales.left()), puntos(m[1], actuales.top()),
                                         puntos(m[2], actuales.right()), puntos(m[3], actuales.bottom())),
                               QPageLayout::Point);
    }
    QPainter p(&destino);
    if (!p.isActive())
        return 0;
    const int dpi = logicalDpiY();
    // From here on everything is measured in screen pixels. A 1200 dpi device and a 96 dpi screen
    // give a scale of 12.5, so a page 9600 dots wide counts as 768.
    const double escala = destino.logicalDpiX() / double(logicalDpiX());
    p.scale(escala, escala);
    const QFont base = FuenteEnPixeles(font(), dpi);
    p.setFont(base);
    const int anchoPagina = int(destino.width() / escala);
    const int altoPagina = int(destino.height() / escala);

    // What is printed: the visible columns and rows, at their screen sizes.
    QList<int> columnas, filas;
    // Columns and rows are numbered from 1; number 0 stands for the headers.
    for (int c = 1; c <= MaxCols(); ++c)
        if (!ColHidden(c))
            columnas.append(c);
    for (int f = 1; f <= MaxRows(); ++f)
        if (!RowHidden(f))
            filas.append(f);
    // A width or height of 0 means that those headers are not printed, and the code below tests
    // for exactly that.
    const int anchoCabFila = d->m_impresion.cabecerasFila && !verticalHeader()->isHidden()
                                 ? std::max(verticalHeader()->width(), 20) : 0;
    const int altoCabCol = d->m_impresion.cabecerasColumna ? std::max(horizontalHeader()->height(), 16) : 0;
    // The widths the screen's rule gives for a page: set widths and headers
    // at least, the texts where the page has room.
    const QList<double> anchos = d->AnchosMostrados(anchoPagina - anchoCabFila, altoCabCol > 0);
    auto ancho = [&](int c) { return int(anchos[c - 1]); };
    // At least 1, so every row takes up some height when the bands are filled.
    auto alto = [&](int f) { return std::max(d->AltoFilaPixeles(f), 1); };

    // Measured once with page number 1: the number of lines depends on the template and not on the
    // page, so the body can start at the same height on all of them.
    const QList<LineaImpresion> cabecera1 = LineasImpresion(d->m_impresion.cabecera, 1, base, dpi);
    const QList<LineaImpresion> pie1 = LineasImpresion(d->m_impresion.pie, 1, base, dpi);
    const int altoTexto = QFontMetrics(base).height();
    const int arriba = AltoLineas(cabecera1, base) + (cabecera1.isEmpty() ? 0 : altoTexto / 2);
    const int abajo = AltoLineas(pie1, base) + (pie1.isEmpty() ? 0 : altoTexto / 2);
    const int altoCuerpo = std::max(altoPagina - arriba - abajo - altoCabCol, 1);

    // One page: the whole grid, reduced to fit when it does not.
    double reduccion = 1.0;
    if (d->m_impresion.unaPagina) {
        int anchoTotal = anchoCabFila, altoTotal = altoCabCol;
        for (int c : columnas)
            anchoTotal += ancho(c);
        for (int f : filas)
            altoTotal += alto(f);
        // The tighter of the two directions decides, and the 1.0 prevents enlarging. A grid 1536
        // wide on a page of 768 is drawn at 0.5 if its height allows it.
        reduccion = std::min({1.0, anchoPagina / double(std::max(anchoTotal, 1)),
                              (altoPagina - arriba - abajo) / double(std::max(altoTotal, 1))});
    }
    const int anchoUtil = int(anchoPagina / reduccion);
    // On one page the limit is so high that a single band takes all the rows.
    const int altoCuerpoUtil = d->m_impresion.unaPagina ? int(1e9) : altoCuerpo;

    // Columns split into groups that fit across a page.
    QList<QList<int>> grupos(1);
    int usado = anchoCabFila;
    for (int c : columnas) {
        // A column wider than the page is accepted by an empty group, so it never leaves a blank
        // page before it. With 768 available, row headers of 40 and three columns of 300, two fit
        // (640) and the third opens a new group.
        if (!d->m_impresion.unaPagina && !grupos.last().isEmpty() && usado + ancho(c) > anchoUtil) {
            grupos.append(QList<int>());
            usado = anchoCabFila;
        }
        grupos.last().append(c);
        usado += ancho(c);
    }

    // Only the outline, drawn after the cell's content so that its background does not cover it.
    auto celdaVacia = [&](const QRect& r) {
        if (d->m_impresion.lineas) {
            p.setPen(QColor(192, 192, 192));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    };
    auto cabeceraCelda = [&](const QRect& r, int col, int fila) {
        p.fillRect(r, QColor(224, 224, 224));
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // The font has to be set before the text is shortened, because the painter's metrics
        // follow its current font.
        p.setFont(FuenteEnPixeles(Efectivo(col, fila).fuente, dpi));
        p.drawText(r, Qt::AlignCenter,
                   p.fontMetrics().elidedText(TextoMostrado(col, fila, EstiloCelda()), Qt::ElideRight, r.width() - 4));
    };

    int pagina = 0;
    int siguiente = 0;
    // The body runs at least once, so a grid without rows still prints its headers.
    do {
        // The rows of this band of pages.
        QList<int> banda;
        int altoBanda = 0;
        // The first row goes in whatever its height; otherwise a row taller than the page would
        // never be consumed and the loop would not end.
        while (siguiente < filas.size() && (banda.isEmpty() || altoBanda + alto(filas[siguiente]) <= altoCuerpoUtil)) {
            altoBanda += alto(filas[siguiente]);
            banda.append(filas[siguiente++]);
        }
        // Pages go across first: all the column groups of one band, then the next band of rows.
        for (const QList<int>& grupo : grupos) {
            // The painter already starts on an open page, so a new one is asked for only from the
            // second onwards.
            if (pagina > 0)
                destino.newPage();
            ++pagina;
            p.setPen(Qt::black);
            DibujarLineas(p, LineasImpresion(d->m_impresion.cabecera, pagina, base, dpi), 0, anchoPagina, base);
            p.save();
            // Moving before scaling keeps the offset in full-size pixels; header and footer lines
            // are drawn outside this block and are not reduced.
            p.translate(0, arriba);
            p.scale(reduccion, reduccion);
            int y = 0;
            if (altoCabCol) {
                int x = anchoCabFila;
                if (anchoCabFila)
                    cabeceraCelda(QRect(0, y, anchoCabFila, altoCabCol), 0, 0);
                for (int c : grupo) {
                    cabeceraCelda(QRect(x, y, ancho(c), altoCabCol), c, 0);
                    x += ancho(c);
                }
                y += altoCabCol;
            }
            for (int f : banda) {
                int x = 0;
                if (anchoCabFila) {
                    cabeceraCelda(QRect(0, y, anchoCabFila, alto(f)), 0, f);
                    x = anchoCabFila;
                }
                for (int c : grupo) {
                    const QRect r(x, y, ancho(c), alto(f));
                    DelegadoSpread::PintarCelda(&p, r, *this, c, f, false, palette(), this, dpi);
                    celdaVacia(r);
                    x += ancho(c);
                }
                y += alto(f);
            }
            // Undoes the offset and the reduction, so the footer is placed in page coordinates.
            p.restore();
            p.setPen(Qt::black);
            const QList<LineaImpresion> pie = LineasImpresion(d->m_impresion.pie, pagina, base, dpi);
            // The footer ends at the bottom edge: with a page 1000 high and 30 of footer it starts
            // at 970.
            DibujarLineas(p, pie, altoPagina - AltoLineas(pie, base), anchoPagina, base);
        }
    } while (siguiente < filas.size());
    return pagina;
}

// True when at least one page was drawn. The orientation is set before Imprimir, which reads the
// page layout and its size.
bool vaSpread::PrintSheet()
{
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(d->m_impresion.trabajo);
    impresora.setPageOrientation(d->m_impresion.apaisado ? QPageLayout::Landscape : QPageLayout::Portrait);
    return Imprimir(impresora) > 0;
}
