// Printing the grid: its visible rows and columns at their screen sizes, in
// bands of pages, with header and footer lines.
#include "vaSpread.h"

#include <QHeaderView>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <array>

#include "vaSpreadPrivado.h"

namespace {
namespace vaSpread_ImpresionInterno {

using LineaImpresion = std::array<QString, 3>;   // left, centre, right

// Header and footer texts: /l /c /r choose where what follows goes, /p is the
// page number, /n starts a new line.
QList<LineaImpresion> LineasImpresion(const QString& plantilla, int pagina)
{
    QList<LineaImpresion> lineas;
    if (plantilla.isEmpty())
        return lineas;
    lineas.append(LineaImpresion());
    int lugar = 0;
    for (int i = 0; i < plantilla.size(); ++i) {
        const QChar c = plantilla[i];
        const QChar sig = i + 1 < plantilla.size() ? plantilla[i + 1].toLower() : QChar();
        if (c == QLatin1Char('/') && QStringLiteral("lcrpn").contains(sig)) {
            ++i;
            if (sig == QLatin1Char('l')) lugar = 0;
            else if (sig == QLatin1Char('c')) lugar = 1;
            else if (sig == QLatin1Char('r')) lugar = 2;
            else if (sig == QLatin1Char('p')) lineas.last()[lugar] += QString::number(pagina);
            else lineas.append(LineaImpresion());
            continue;
        }
        lineas.last()[lugar] += c;
    }
    return lineas;
}

int DibujarLineas(QPainter& p, const QList<LineaImpresion>& lineas, int y, int ancho)
{
    const int alto = p.fontMetrics().height();
    for (const auto& l : lineas) {
        const QRect r(0, y, ancho, alto);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, l[0]);
        p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, l[1]);
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, l[2]);
        y += alto;
    }
    return y;
}

} // namespace vaSpread_ImpresionInterno
} // namespace

void vaSpread::SetPrintHeader(const QString& texto) { d->m_impresion.cabecera = texto; }
void vaSpread::SetPrintFooter(const QString& texto) { d->m_impresion.pie = texto; }
void vaSpread::SetPrintJobName(const QString& nombre) { d->m_impresion.trabajo = nombre; }
void vaSpread::SetPrintOrientationLandscape(bool apaisado) { d->m_impresion.apaisado = apaisado; }
void vaSpread::SetPrintGrid(bool lineas) { d->m_impresion.lineas = lineas; }
void vaSpread::SetPrintColHeaders(bool ver) { d->m_impresion.cabecerasColumna = ver; }
void vaSpread::SetPrintRowHeaders(bool ver) { d->m_impresion.cabecerasFila = ver; }

int vaSpread::Imprimir(QPagedPaintDevice& destino)
{
    using namespace vaSpread_ImpresionInterno;
    d->Publicar();
    QPainter p(&destino);
    if (!p.isActive())
        return 0;
    const double escala = destino.logicalDpiX() / double(logicalDpiX());
    p.scale(escala, escala);
    p.setFont(font());
    const int anchoPagina = int(destino.width() / escala);
    const int altoPagina = int(destino.height() / escala);

    // What is printed: the visible columns and rows, at their screen sizes.
    QList<int> columnas, filas;
    for (int c = 1; c <= MaxCols(); ++c)
        if (!ColHidden(c))
            columnas.append(c);
    for (int f = 1; f <= MaxRows(); ++f)
        if (!RowHidden(f))
            filas.append(f);
    const int anchoCabFila = d->m_impresion.cabecerasFila && !verticalHeader()->isHidden()
                                 ? std::max(verticalHeader()->width(), 20) : 0;
    const int altoCabCol = d->m_impresion.cabecerasColumna ? std::max(horizontalHeader()->height(), 16) : 0;
    auto ancho = [&](int c) { return PixelesDeAncho(ColWidth(c)); };
    auto alto = [&](int f) { return std::max(d->AltoFilaPixeles(f), 1); };

    // Columns split into groups that fit across a page.
    QList<QList<int>> grupos(1);
    int usado = anchoCabFila;
    for (int c : columnas) {
        if (!grupos.last().isEmpty() && usado + ancho(c) > anchoPagina) {
            grupos.append(QList<int>());
            usado = anchoCabFila;
        }
        grupos.last().append(c);
        usado += ancho(c);
    }

    const int altoTexto = p.fontMetrics().height();
    const int lineasCab = int(LineasImpresion(d->m_impresion.cabecera, 1).size());
    const int lineasPie = int(LineasImpresion(d->m_impresion.pie, 1).size());
    const int arriba = lineasCab * altoTexto + (lineasCab ? altoTexto / 2 : 0);
    const int abajo = lineasPie * altoTexto + (lineasPie ? altoTexto / 2 : 0);
    const int altoCuerpo = std::max(altoPagina - arriba - abajo - altoCabCol, 1);

    auto celdaVacia = [&](const QRect& r) {
        if (d->m_impresion.lineas) {
            p.setPen(QColor(192, 192, 192));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    };
    auto cabecera = [&](const QRect& r, int col, int fila) {
        p.fillRect(r, QColor(224, 224, 224));
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setFont(Efectivo(col, fila).fuente);
        p.drawText(r, Qt::AlignCenter, TextoMostrado(col, fila, EstiloCelda()));
    };

    int pagina = 0;
    int siguiente = 0;
    do {
        // The rows of this band of pages.
        QList<int> banda;
        int altoBanda = 0;
        while (siguiente < filas.size() && (banda.isEmpty() || altoBanda + alto(filas[siguiente]) <= altoCuerpo)) {
            altoBanda += alto(filas[siguiente]);
            banda.append(filas[siguiente++]);
        }
        for (const QList<int>& grupo : grupos) {
            if (pagina > 0)
                destino.newPage();
            ++pagina;
            p.setFont(font());
            p.setPen(Qt::black);
            DibujarLineas(p, LineasImpresion(d->m_impresion.cabecera, pagina), 0, anchoPagina);
            int y = arriba;
            if (altoCabCol) {
                int x = anchoCabFila;
                if (anchoCabFila)
                    cabecera(QRect(0, y, anchoCabFila, altoCabCol), 0, 0);
                for (int c : grupo) {
                    cabecera(QRect(x, y, ancho(c), altoCabCol), c, 0);
                    x += ancho(c);
                }
                y += altoCabCol;
            }
            for (int f : banda) {
                int x = 0;
                if (anchoCabFila) {
                    cabecera(QRect(0, y, anchoCabFila, alto(f)), 0, f);
                    x = anchoCabFila;
                }
                for (int c : grupo) {
                    const QRect r(x, y, ancho(c), alto(f));
                    DelegadoSpread::PintarCelda(&p, r, *this, c, f, false, palette(), this);
                    celdaVacia(r);
                    x += ancho(c);
                }
                y += alto(f);
            }
            p.setFont(font());
            p.setPen(Qt::black);
            DibujarLineas(p, LineasImpresion(d->m_impresion.pie, pagina),
                                altoPagina - lineasPie * altoTexto, anchoPagina);
        }
    } while (siguiente < filas.size());
    return pagina;
}

bool vaSpread::PrintSheet()
{
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(d->m_impresion.trabajo);
    impresora.setPageOrientation(d->m_impresion.apaisado ? QPageLayout::Landscape : QPageLayout::Portrait);
    return Imprimir(impresora) > 0;
}
