#include "ImpresionReporte.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "AjusteColumnas.h"
#include "Importe.h"

namespace Plataforma {

namespace {
namespace ImpresionReporteInterno {

const QString kLetra = QStringLiteral("DejaVu Sans");

// Sizes of one device, in its pixels.
struct Medidas {
    QFont letra, negrita, titulo;
    double mm = 1;
    double ancho = 0, alto = 0;
    double altoLinea = 0, altoTitulo = 0;
    double altoEncabezado = 0, altoPie = 0;

    Medidas(const DefinicionReporte& d, QPaintDevice* dispositivo)
    {
        letra = QFont(kLetra);
        letra.setPointSizeF(d.letra);
        negrita = letra;
        negrita.setBold(true);
        titulo = negrita;
        titulo.setPointSizeF(d.letra * 1.6);
        mm = dispositivo->logicalDpiY() / 25.4;
        ancho = dispositivo->width();
        alto = dispositivo->height();
        altoLinea = QFontMetricsF(letra, dispositivo).height() * 1.3;
        altoTitulo = QFontMetricsF(titulo, dispositivo).height() * 1.4;
        altoEncabezado = altoTitulo + altoLinea * (d.encabezado.size() + 1) + 2 * mm;
        altoPie = altoLinea + 2 * mm;
    }
    int LineasPorPagina() const { return std::max(1, int((alto - altoEncabezado - altoPie) / altoLinea)); }
};

// A text wider than the room it has, broken between words into lines that
// fit; one word longer than the room keeps a line of its own (and is cut
// when drawn). A text that fits is kept as written.
QStringList Partir(const QString& texto, const QFontMetricsF& fm, double ancho)
{
    if (fm.horizontalAdvance(texto) <= ancho)
        return {texto};
    QStringList lineas;
    QString actual;
    for (const QString& palabra : texto.split(u' ', Qt::SkipEmptyParts)) {
        const QString junto = actual.isEmpty() ? palabra : actual + u' ' + palabra;
        if (!actual.isEmpty() && fm.horizontalAdvance(junto) > ancho) {
            lineas << actual;
            actual = palabra;
        } else {
            actual = junto;
        }
    }
    if (!actual.isEmpty() || lineas.isEmpty())
        lineas << actual;
    return lineas;
}

double LeerNumero(const QString& valor, bool* ok)
{
    return QLocale::c().toDouble(valor.trimmed(), ok);
}

// The definition's widths are shares of the line; headings are never cut
// and the texts of every page fit where the line has room for them.
QList<QRectF> Columnas(const DefinicionReporte& d, const QList<ImpresionReporte::Linea>& lineas, const Medidas& m,
                       QPaintDevice* dispositivo)
{
    using Linea = ImpresionReporte::Linea;
    const QFontMetricsF letra(m.letra, dispositivo), negrita(m.negrita, dispositivo);
    const double margen = 2 * m.mm + 1;
    QList<MedidaColumna> medidas;
    for (const ColumnaReporte& c : d.columnas)
        medidas << MedidaColumna{c.ancho, negrita.horizontalAdvance(c.titulo) + margen, false};
    const QList<double> anchos = AnchosEnLinea(medidas, m.ancho, [&](int c) {
        double maximo = 0;
        for (const Linea& l : lineas) {
            if (l.tipo == Linea::Tipo::Fila)
                maximo = std::max(maximo, letra.horizontalAdvance(l.celdas.value(c)));
            else if (l.tipo == Linea::Tipo::Total)
                maximo = std::max(maximo, negrita.horizontalAdvance(l.celdas.value(c)));
        }
        return maximo + margen;
    });
    QList<QRectF> columnas;
    double x = 0;
    for (const double ancho : anchos) {
        columnas << QRectF(x, 0, ancho, m.altoLinea);
        x += ancho;
    }
    return columnas;
}

} // namespace ImpresionReporteInterno
} // namespace

ImpresionReporte::ImpresionReporte(DefinicionReporte definicion, TablaReporte tabla,
                                   QHash<QString, QString> formulas, QDate fechaImpresion)
    : m_def(std::move(definicion)), m_tabla(std::move(tabla)), m_formulas(std::move(formulas)),
      m_fecha(fechaImpresion)
{
    for (const ColumnaReporte& c : m_def.columnas)
        m_indices << IndiceColumna(c.campo);
    if (ColumnasFaltantes().isEmpty())
        Armar();
}

int ImpresionReporte::IndiceColumna(const QString& campo) const
{
    for (int i = 0; i < m_tabla.columnas.size(); ++i)
        if (m_tabla.columnas[i].compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList ImpresionReporte::ColumnasFaltantes() const
{
    QStringList faltan;
    for (const ColumnaReporte& c : m_def.columnas)
        if (IndiceColumna(c.campo) < 0)
            faltan << c.campo;
    for (const GrupoReporte& g : m_def.grupos)
        if (IndiceColumna(g.campo) < 0)
            faltan << g.campo;
    return faltan;
}

QPageLayout ImpresionReporte::Diseno() const
{
    const QMarginsF margenes(m_def.margen, m_def.margen, m_def.margen, m_def.margen);
    return QPageLayout(QPageSize(m_def.tamano), m_def.orientacion, margenes, QPageLayout::Millimeter);
}

QString ImpresionReporte::Titulo() const { return Sustituir(m_def.titulo, nullptr); }

QString ImpresionReporte::Formatear(const ColumnaReporte& columna, const QString& valor)
{
    using namespace ImpresionReporteInterno;
    if (columna.tipo == ColumnaReporte::Tipo::Texto)
        return valor;
    // Money as the windows show it ("-$1,234.50"), read exactly.
    if (columna.tipo == ColumnaReporte::Tipo::Moneda) {
        const std::optional<Importe> importe = Importe::Leer(valor);
        return importe ? importe->Mostrado(std::clamp(columna.decimales, 0, 4)) : valor;
    }
    bool ok = false;
    const double numero = LeerNumero(valor, &ok);
    if (!ok)
        return valor;
    static const QLocale kFormato(QLocale::English, QLocale::UnitedStates);
    return kFormato.toString(numero, 'f', columna.decimales);
}

// {@formula} gives a formula's value, {Campo} a field of the row.
QString ImpresionReporte::Sustituir(const QString& texto, const QStringList* fila) const
{
    static const QRegularExpression kReferencia(QStringLiteral("\\{(@?)([^{}]+)\\}"));
    QString salida;
    qsizetype desde = 0;
    for (auto it = kReferencia.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        salida += texto.mid(desde, m.capturedStart() - desde);
        const QString nombre = m.captured(2).trimmed();
        if (!m.captured(1).isEmpty()) {
            salida += m_formulas.value(nombre.toLower());
        } else if (fila) {
            const int i = IndiceColumna(nombre);
            salida += i >= 0 ? fila->value(i) : QString();
        }
        desde = m.capturedEnd();
    }
    return salida + texto.mid(desde);
}

QStringList ImpresionReporte::CeldasTotales(const QList<QStringList>& filas) const
{
    using namespace ImpresionReporteInterno;
    QStringList celdas;
    for (int c = 0; c < m_def.columnas.size(); ++c) {
        const ColumnaReporte& columna = m_def.columnas[c];
        QString celda;
        for (const TotalReporte& t : m_def.totales) {
            if (t.columna.compare(columna.campo, Qt::CaseInsensitive) != 0)
                continue;
            if (t.funcion == TotalReporte::Funcion::Cuenta) {
                celda = QString::number(filas.size());
            } else if (columna.tipo == ColumnaReporte::Tipo::Moneda) {
                Importe suma;
                for (const QStringList& fila : filas)
                    suma += Importe::LeerO(fila.value(m_indices[c]));
                celda = Formatear(columna, suma.Texto());
            } else {
                double suma = 0;
                for (const QStringList& fila : filas) {
                    bool ok = false;
                    const double n = LeerNumero(fila.value(m_indices[c]), &ok);
                    suma += ok ? n : 0;
                }
                ColumnaReporte numerica = columna;
                if (numerica.tipo == ColumnaReporte::Tipo::Texto)
                    numerica.tipo = ColumnaReporte::Tipo::Numero;
                celda = Formatear(numerica, QString::number(suma, 'f', columna.decimales));
            }
        }
        celdas << celda;
    }
    return celdas;
}

// The label goes before the first total; when the first column has one, it
// takes a line of its own above the totals.
void ImpresionReporte::AgregarTotal(int nivel, const QString& rotulo, const QStringList& celdas)
{
    if (!celdas.value(0).isEmpty()) {
        m_lineas << Linea{Linea::Tipo::Total, nivel, rotulo, {}};
        m_lineas << Linea{Linea::Tipo::Total, nivel, {}, celdas};
    } else {
        m_lineas << Linea{Linea::Tipo::Total, nivel, rotulo, celdas};
    }
}

void ImpresionReporte::Armar()
{
    if (m_tabla.filas.isEmpty()) {
        m_lineas << Linea{Linea::Tipo::Texto, 0, m_def.sinDatos, {}};
        return;
    }
    QList<int> campoGrupo;
    for (const GrupoReporte& g : m_def.grupos)
        campoGrupo << IndiceColumna(g.campo);
    const int niveles = int(campoGrupo.size());
    const bool conTotales = !m_def.totales.isEmpty();
    QList<QList<QStringList>> filasGrupo(niveles);
    const QStringList* anterior = nullptr;

    auto cerrar = [&](int desde) {
        for (int n = niveles - 1; n >= desde; --n)
            if (conTotales)
                AgregarTotal(n, Sustituir(m_def.grupos[n].pie, &filasGrupo[n].first()), CeldasTotales(filasGrupo[n]));
    };

    for (const QStringList& fila : m_tabla.filas) {
        int cambia = anterior ? niveles : 0;
        for (int n = 0; anterior && n < niveles; ++n)
            if (fila.value(campoGrupo[n]) != anterior->value(campoGrupo[n])) {
                cambia = n;
                break;
            }
        if (anterior)
            cerrar(cambia);
        for (int n = cambia; n < niveles; ++n) {
            m_lineas << Linea{Linea::Tipo::Grupo, n, Sustituir(m_def.grupos[n].titulo, &fila), {}};
            filasGrupo[n].clear();
        }
        QStringList celdas;
        for (int c = 0; c < m_def.columnas.size(); ++c)
            celdas << Formatear(m_def.columnas[c], fila.value(m_indices[c]));
        m_lineas << Linea{Linea::Tipo::Fila, niveles, {}, celdas};
        for (auto& filas : filasGrupo)
            filas << fila;
        anterior = &fila;
    }
    cerrar(0);
    if (conTotales)
        AgregarTotal(-1, m_def.pieTotalGeneral, CeldasTotales(m_tabla.filas));
    for (const QString& texto : m_def.pie)
        m_lineas << Linea{Linea::Tipo::Texto, 0, Sustituir(texto, nullptr), {}};
}

bool ImpresionReporte::Imprimir(QPagedPaintDevice* dispositivo) const
{
    using namespace ImpresionReporteInterno;
    QPainter p;
    if (!p.begin(dispositivo))
        return false;
    const Medidas medidas(m_def, dispositivo);
    const int porPagina = medidas.LineasPorPagina();

    // A group header or a text line too wide for the page goes on over as
    // many lines as it needs instead of being cut.
    QList<Linea> lineas;
    for (const Linea& l : m_lineas) {
        if (l.tipo != Linea::Tipo::Grupo && l.tipo != Linea::Tipo::Texto) {
            lineas << l;
            continue;
        }
        const QFontMetricsF fm(l.tipo == Linea::Tipo::Grupo ? medidas.negrita : medidas.letra, dispositivo);
        const double ancho = medidas.ancho - 4 * medidas.mm * l.nivel - 2 * medidas.mm;
        for (const QString& parte : Partir(l.texto, fm, ancho)) {
            Linea continua = l;
            continua.texto = parte;
            lineas << continua;
        }
    }

    // A group header or a totals label never ends a page: it moves to the next
    // with what it heads.
    QList<QList<Linea>> paginas;
    QList<Linea> pagina;
    for (int i = 0; i < lineas.size(); ++i) {
        const Linea& l = lineas[i];
        const bool encabeza = l.tipo == Linea::Tipo::Grupo || (l.tipo == Linea::Tipo::Total && l.celdas.isEmpty());
        const bool huerfano = pagina.size() == porPagina - 1 && encabeza && i + 1 < lineas.size() &&
                              !pagina.isEmpty();
        if (pagina.size() == porPagina || huerfano) {
            paginas << pagina;
            pagina.clear();
        }
        pagina << l;
    }
    paginas << pagina;

    const QList<QRectF> columnas = Columnas(m_def, m_lineas, medidas, dispositivo);
    for (int n = 0; n < paginas.size(); ++n) {
        if (n > 0)
            dispositivo->newPage();
        PintarPagina(p, n + 1, int(paginas.size()), paginas[n], columnas);
    }
    return p.end();
}

void ImpresionReporte::PintarPagina(QPainter& p, int pagina, int paginas, const QList<Linea>& lineas,
                                    const QList<QRectF>& columnas) const
{
    using namespace ImpresionReporteInterno;
    const Medidas m(m_def, p.device());
    const double altoLinea = m.altoLinea;
    const double holgura = m.mm;
    auto texto = [&](const QRectF& r, Qt::Alignment alineacion, const QString& t) {
        const QRectF dentro = r.adjusted(holgura, 0, -holgura, 0);
        const QString cabe = p.fontMetrics().elidedText(t, Qt::ElideRight, int(dentro.width()));
        p.drawText(dentro, int(alineacion | Qt::AlignVCenter), cabe);
    };
    auto celdas = [&](double y, const QStringList& valores) {
        for (int c = 0; c < columnas.size(); ++c)
            texto(columnas[c].translated(0, y), m_def.columnas[c].alineacion, valores.value(c));
    };

    // Page header: title, header lines, column headings.
    double y = 0;
    p.setFont(m.titulo);
    texto(QRectF(0, y, m.ancho, m.altoTitulo), Qt::AlignLeft, Titulo());
    y += m.altoTitulo;
    p.setFont(m.letra);
    for (const QString& linea : m_def.encabezado) {
        texto(QRectF(0, y, m.ancho, altoLinea), Qt::AlignLeft, Sustituir(linea, nullptr));
        y += altoLinea;
    }
    y += m.mm;
    p.setFont(m.negrita);
    QStringList titulos;
    for (const ColumnaReporte& c : m_def.columnas)
        titulos << c.titulo;
    celdas(y, titulos);
    y += altoLinea;
    p.drawLine(QPointF(0, y), QPointF(m.ancho, y));
    y += m.mm;

    for (const Linea& l : lineas) {
        switch (l.tipo) {
        case Linea::Tipo::Grupo:
            p.setFont(m.negrita);
            texto(QRectF(4 * m.mm * l.nivel, y, m.ancho - 4 * m.mm * l.nivel, altoLinea), Qt::AlignLeft, l.texto);
            break;
        case Linea::Tipo::Fila:
            p.setFont(m.letra);
            celdas(y, l.celdas);
            break;
        case Linea::Tipo::Total: {
            p.setFont(m.negrita);
            int primera = 0;
            while (primera < l.celdas.size() && l.celdas[primera].isEmpty())
                ++primera;
            const bool soloRotulo = primera >= l.celdas.size();
            const double finRotulo = soloRotulo ? m.ancho : columnas[primera].left();
            if (!l.texto.isEmpty()) {
                texto(QRectF(0, y, finRotulo, altoLinea), Qt::AlignLeft, l.texto);
                p.drawLine(QPointF(soloRotulo ? 0 : finRotulo, y), QPointF(m.ancho, y));
            }
            celdas(y, l.celdas);
            break;
        }
        case Linea::Tipo::Texto:
            p.setFont(m.letra);
            texto(QRectF(0, y, m.ancho, altoLinea), Qt::AlignLeft, l.texto);
            break;
        }
        y += altoLinea;
    }

    // Footer: print date and page number.
    p.setFont(m.letra);
    const double pie = m.alto - altoLinea;
    p.drawLine(QPointF(0, pie - m.mm), QPointF(m.ancho, pie - m.mm));
    if (m_fecha.isValid())
        texto(QRectF(0, pie, m.ancho / 2, altoLinea), Qt::AlignLeft,
              QStringLiteral("Fecha de impresión: %1").arg(m_fecha.toString(QStringLiteral("dd/MM/yyyy"))));
    texto(QRectF(m.ancho / 2, pie, m.ancho / 2, altoLinea), Qt::AlignRight,
          QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas));
}

} // namespace Plataforma
