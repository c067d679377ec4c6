#pragma once
// Column widths as the grids and printed lists show them: the width a window
// gives a column is its least, a column is never narrower than its header,
// and where there is room a column grows to what its texts need. A text
// that still does not fit is elided by whoever paints it.

#include <QFontMetricsF>
#include <QList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <memory>

class QHeaderView;

namespace Plataforma {

struct MedidaColumna {
    double fijado = 0;    // the width the window gave (a share of the line, for a printed list)
    double cabecera = 0;  // what its header needs
    bool exacta = false;  // set by the user's hand: shown as it stands
};

// What the texts of column i need; asked only when there is room for it.
using ContenidoColumna = std::function<double(int)>;

// How a pane may scroll sideways to show its texts whole.
enum class Desplazamiento {
    SiHaceFalta,   // only when its set widths overflow it: then it scrolls anyway
    PorTextos,     // whenever its texts need it (a grid that keeps key columns in place)
    Nunca          // it has no sideways scrolling
};

// A pane of `espacio`: each column at least its set width and its header.
// When the columns fit, the room left goes to those whose texts need more,
// the smaller lacks served first and whole, the rest sharing what is left
// equally. When the pane scrolls sideways (its columns overflow it anyway,
// or it scrolls for its texts), each column grows to what its texts need,
// up to the pane's width. Columns never shrink below their set width; a
// pane of no width (not shown yet) gives the set widths and headers only.
QList<double> AnchosEnPanel(const QList<MedidaColumna>& columnas, double espacio, const ContenidoColumna& contenido,
                            Desplazamiento desplazamiento = Desplazamiento::SiHaceFalta);

// A line of exactly `espacio` (a printed list), the set widths being shares
// of it: when every column's header and texts fit, each gets what it needs
// and the rest of the line goes by the shares; when they do not, each gets
// its header and the rest goes to the texts as in a pane. Headers wider
// than the whole line share it by their widths.
QList<double> AnchosEnLinea(const QList<MedidaColumna>& columnas, double espacio, const ContenidoColumna& contenido);

// Widths in pixels of many texts in one font, from a table of the advances
// of the first 256 characters (the others are asked of the font).
class MedidorTexto {
public:
    explicit MedidorTexto(const QFont& fuente);
    // The measurer of a font, made once for the few fonts in use.
    static std::shared_ptr<const MedidorTexto> De(const QFont& fuente);
    double Ancho(QStringView texto) const;
    double AnchoUtf8(const char* utf8, int largo) const;
    // No character of the font is wider: a text of n characters needs at most n times this.
    double MaximoAvance() const { return m_maximo; }
    // The ten digits are equally wide: numbers of as many digits, points
    // and signs are.
    bool DigitosIguales() const { return m_digitosIguales; }

private:
    QFontMetricsF m_metricas;
    double m_avance[256];
    std::int32_t m_avance64[256];   // the same in 64ths of a pixel, when each is a whole number of them
    bool m_enteros = true;
    bool m_digitosIguales = false;
    double m_maximo = 0;
};

// What a header section needs for that text in that font, as its style paints it.
double AnchoCabecera(const QHeaderView* cabecera, const QString& texto, const QFont& fuente);

} // namespace Plataforma
