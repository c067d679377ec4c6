#include "AjusteColumnas.h"

#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace Plataforma {

namespace {
namespace AjusteColumnasInterno {

// Gives `libre` to the columns that lack room, the smaller lacks first: each
// column gets what it lacks or an equal part of what is left, the lesser.
void Repartir(QList<double>& anchos, const QList<double>& falta, double libre)
{
    QList<qsizetype> faltan;
    for (qsizetype i = 0; i < falta.size(); ++i)
        if (falta[i] > 0)
            faltan << i;
    std::sort(faltan.begin(), faltan.end(), [&](qsizetype a, qsizetype b) { return falta[a] < falta[b]; });
    for (qsizetype k = 0; k < faltan.size() && libre > 0; ++k) {
        const double parte = std::min(falta[faltan[k]], libre / double(faltan.size() - k));
        anchos[faltan[k]] += parte;
        libre -= parte;
    }
}

} // namespace AjusteColumnasInterno
} // namespace

QList<double> AnchosEnPanel(const QList<MedidaColumna>& columnas, double espacio, const ContenidoColumna& contenido,
                            Desplazamiento desplazamiento)
{
    QList<double> anchos(columnas.size(), 0.0);
    double total = 0;
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        const MedidaColumna& c = columnas[i];
        if (c.fijado <= 0)
            continue;   // hidden
        anchos[i] = c.exacta ? c.fijado : std::max(c.fijado, c.cabecera);
        total += anchos[i];
    }
    if (espacio <= 0 || (total >= espacio && desplazamiento == Desplazamiento::Nunca))
        return anchos;
    if (total >= espacio || desplazamiento == Desplazamiento::PorTextos) {
        // The pane scrolls sideways: a wider column cuts no other, so each
        // takes what its texts need, as far as the pane's width.
        for (qsizetype i = 0; i < columnas.size(); ++i)
            if (anchos[i] > 0 && !columnas[i].exacta)
                anchos[i] = std::max(anchos[i], std::min(contenido(int(i)), espacio));
        return anchos;
    }
    QList<double> falta(columnas.size(), 0.0);
    for (qsizetype i = 0; i < columnas.size(); ++i)
        if (anchos[i] > 0 && !columnas[i].exacta)
            falta[i] = std::max(0.0, contenido(int(i)) - anchos[i]);
    AjusteColumnasInterno::Repartir(anchos, falta, espacio - total);
    return anchos;
}

QList<double> AnchosEnLinea(const QList<MedidaColumna>& columnas, double espacio, const ContenidoColumna& contenido)
{
    const qsizetype n = columnas.size();
    QList<double> anchos(n, 0.0), necesita(n, 0.0);
    double partes = 0, cabeceras = 0, total = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (columnas[i].fijado <= 0)
            continue;
        partes += columnas[i].fijado;
        cabeceras += columnas[i].cabecera;
        necesita[i] = std::max(columnas[i].cabecera, contenido(int(i)));
        total += necesita[i];
    }
    if (partes <= 0)
        return anchos;
    if (total <= espacio) {
        for (qsizetype i = 0; i < n; ++i)
            if (columnas[i].fijado > 0)
                anchos[i] = necesita[i] + (espacio - total) * columnas[i].fijado / partes;
        return anchos;
    }
    if (cabeceras >= espacio) {
        for (qsizetype i = 0; i < n; ++i)
            anchos[i] = cabeceras > 0 ? espacio * columnas[i].cabecera / cabeceras : 0;
        return anchos;
    }
    // Every heading whole; the rest of the line to the texts, the shorter lacks first.
    QList<double> falta(n, 0.0);
    for (qsizetype i = 0; i < n; ++i) {
        anchos[i] = columnas[i].fijado > 0 ? columnas[i].cabecera : 0;
        falta[i] = necesita[i] - anchos[i];
    }
    AjusteColumnasInterno::Repartir(anchos, falta, espacio - cabeceras);
    return anchos;
}

MedidorTexto::MedidorTexto(const QFont& fuente) : m_metricas(fuente)
{
    m_maximo = m_metricas.maxWidth();
    for (int c = 0; c < 256; ++c) {
        m_avance[c] = m_metricas.horizontalAdvance(QChar(c));
        m_maximo = std::max(m_maximo, m_avance[c]);
        const double en64 = m_avance[c] * 64;
        m_avance64[c] = std::int32_t(en64);
        m_enteros = m_enteros && en64 == double(m_avance64[c]) && std::fabs(en64) < 1 << 24;
    }
    m_digitosIguales = std::all_of(m_avance + '0', m_avance + '9' + 1, [&](double a) { return a == m_avance['0']; });
}

double MedidorTexto::Ancho(QStringView texto) const
{
    double ancho = 0;
    const char16_t* c = texto.utf16();
    const char16_t* fin = c + texto.size();
    for (; c < fin; ++c) {
        if (*c < 256) {
            ancho += m_avance[*c];
            continue;
        }
        const qsizetype n = QChar::isHighSurrogate(*c) && c + 1 < fin ? 2 : 1;
        ancho += m_metricas.horizontalAdvance(QString(reinterpret_cast<const QChar*>(c), n));
        c += n - 1;
    }
    return ancho;
}

double MedidorTexto::AnchoUtf8(const char* utf8, int largo) const
{
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    const auto* const fin = p + std::max(largo, 0);
    // Advances are whole 64ths of a pixel: sums are exact in any order, and
    // those of the table are summed as whole numbers, four at a time.
    double ancho = 0;
    for (;;) {
        if (m_enteros) {
            std::int64_t a = 0, b = 0, c = 0, d = 0;
            for (; fin - p >= 8; p += 8) {
                std::uint64_t w;
                std::memcpy(&w, p, sizeof w);
                if (w & 0x8080808080808080u)
                    break;
                a += m_avance64[w & 0xFF] + m_avance64[(w >> 32) & 0xFF];
                b += m_avance64[(w >> 8) & 0xFF] + m_avance64[(w >> 40) & 0xFF];
                c += m_avance64[(w >> 16) & 0xFF] + m_avance64[(w >> 48) & 0xFF];
                d += m_avance64[(w >> 24) & 0xFF] + m_avance64[w >> 56];
            }
            if (fin - p >= 4 && (p[0] | p[1] | p[2] | p[3]) < 0x80) {
                a += m_avance64[p[0]];
                b += m_avance64[p[1]];
                c += m_avance64[p[2]];
                d += m_avance64[p[3]];
                p += 4;
            }
            for (; p < fin && *p < 0x80; ++p)
                a += m_avance64[*p];
            ancho += double(a + b + c + d) / 64;
        } else {
            double ascii = 0;
            while (p < fin && *p < 0x80)
                ascii += m_avance[*p++];
            ancho += ascii;
        }
        if (p == fin)
            return ancho;
        // Latin-1 letters are two bytes; any other sequence is asked of the font.
        if ((p[0] == 0xC2 || p[0] == 0xC3) && fin - p >= 2 && (p[1] & 0xC0) == 0x80) {
            ancho += m_avance[((p[0] & 0x1F) << 6) | (p[1] & 0x3F)];
            p += 2;
            continue;
        }
        const int n = int(std::min<qsizetype>(p[0] >= 0xF0 ? 4 : p[0] >= 0xE0 ? 3 : 2, fin - p));
        ancho += Ancho(QString::fromUtf8(reinterpret_cast<const char*>(p), n));
        p += n;
    }
}

std::shared_ptr<const MedidorTexto> MedidorTexto::De(const QFont& fuente)
{
    // A table costs 256 questions to the font: kept for the few fonts the grids use.
    static QHash<QString, std::shared_ptr<const MedidorTexto>> medidores;
    const QString clave = fuente.key();
    if (auto it = medidores.constFind(clave); it != medidores.constEnd())
        return *it;
    if (medidores.size() >= 64)
        medidores.clear();
    return medidores[clave] = std::make_shared<const MedidorTexto>(fuente);
}

double AnchoCabecera(const QHeaderView* cabecera, const QString& texto, const QFont& fuente)
{
    QStyleOptionHeader opcion;
    opcion.initFrom(cabecera);
    opcion.orientation = cabecera->orientation();
    opcion.text = texto;
    opcion.textAlignment = Qt::AlignCenter;
    opcion.fontMetrics = QFontMetrics(fuente);
    return cabecera->style()->sizeFromContents(QStyle::CT_HeaderSection, &opcion, QSize(), cabecera).width();
}

} // namespace Plataforma
