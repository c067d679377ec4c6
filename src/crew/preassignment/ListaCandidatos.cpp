#include "ListaCandidatos.h"

#include <QPainter>

#include "app/ClsAplicacion.h"
#include "platform/vaSpread.h"
#include "ui/clsGrilla.h"
#include "ui/ColorWindows.h"

namespace {
namespace ListaCandidatosInterno {

const QString kCrLf = QStringLiteral("\r\n");
const QColor kBandaPar[2] = {QColor(255, 255, 212), QColor(212, 255, 255)};

// A driving licence: a card with a photo square; a cross over it when expired.
QPixmap Licencia(const QColor& tinta, bool vencida)
{
    QPixmap imagen(24, 16);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(tinta);
    p.setBrush(QColor(250, 250, 240));
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 15), 2.5, 2.5);
    p.setBrush(tinta);
    p.drawRect(QRectF(3, 4, 6, 8));
    p.drawLine(QPointF(12, 6), QPointF(20, 6));
    p.drawLine(QPointF(12, 10), QPointF(18, 10));
    if (vencida) {
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(QPointF(3, 2), QPointF(21, 14));
        p.drawLine(QPointF(21, 2), QPointF(3, 14));
    }
    return imagen;
}

} // namespace ListaCandidatosInterno
} // namespace

ListaCandidatos::ListaCandidatos(vaSpread* grilla)
    : m_grilla(grilla)
{
    // The day states stay readable on the selected row.
    if (m_grilla)
        m_grilla->SetColoresAlSeleccionar(true);
    m_vacio = QPixmap(24, 16);
    m_vacio.fill(Qt::transparent);
    m_vigente = ListaCandidatosInterno::Licencia(QColor(30, 110, 40), false);
    m_vencido = ListaCandidatosInterno::Licencia(QColor(120, 120, 120), true);
}

QString ListaCandidatos::Clave(const QString& empresa, const QString& legajo)
{
    return empresa.trimmed().left(3).toUpper() + QLatin1Char('|') + legajo.trimmed().toUpper();
}

QString ListaCandidatos::ClaveFila(int fila) const
{
    return Clave(m_parejas ? Dato(QStringLiteral("Emp"), fila) : QString(), Dato(QStringLiteral("Legajo"), fila));
}

void ListaCandidatos::Leida(bool parejas)
{
    m_parejas = parejas;
    m_primerDia = 0;
    m_orden.clear();
    m_conEstado.clear();
    for (int fila = 1; fila <= m_grilla->MaxRows(); ++fila) {
        const QString clave = ClaveFila(fila);
        if (!m_orden.contains(clave))
            m_orden.insert(clave, fila);
    }
}

int ListaCandidatos::Columna(const QString& encabezado) const
{
    const QString buscado = encabezado.trimmed();
    const int ultima = m_primerDia > 0 ? m_primerDia - 1 : m_grilla->MaxCols();
    for (int col = 1; col <= ultima; ++col)
        if (m_grilla->GetText(col, 0).trimmed().compare(buscado, Qt::CaseInsensitive) == 0)
            return col;
    return 0;
}

QString ListaCandidatos::Dato(const QString& encabezado, int fila) const
{
    const int col = Columna(encabezado);
    if (col <= 0 || fila < 1 || fila > m_grilla->MaxRows())
        return QString();
    return m_grilla->GetText(col, fila);
}

bool ListaCandidatos::SinVerificar(const QString& interruptor) const
{
    return Dato(interruptor, 1).trimmed() == QLatin1String("N");
}

void ListaCandidatos::PintarRegistros(bool ocultar)
{
    const int col = Columna(QStringLiteral("Reg"));
    const int filas = m_grilla->MaxRows();
    if (col <= 0 || filas == 0)
        return;
    m_grilla->Celdas(col, 1, col, filas)
        .SetCellType(TipoCelda::Imagen)
        .SetTypePictCenter(true)
        .SetTypePictStretch(true)
        .SetTypePictMaintainScale(true);
    for (int fila = 1; fila <= filas; ++fila) {
        const QString codigo = m_grilla->GetText(col, fila).trimmed();
        const QPixmap& imagen = ocultar                         ? m_vacio
            : codigo == QLatin1String("1")                      ? m_vigente
            : codigo == QLatin1String("2")                      ? m_vencido
                                                                : m_vacio;
        m_grilla->Celda(col, fila).SetTypePictPicture(imagen);
    }
    if (ocultar)
        m_grilla->SetColWidth(col, 0);
}

void ListaCandidatos::PintarParejas()
{
    const int colNombre = std::max(1, Columna(QStringLiteral("Nombre")));
    int anterior = 0, banda = 0;
    for (int fila = 1; fila <= m_grilla->MaxRows(); ++fila) {
        const int pareja = Dato(QStringLiteral("Pareja"), fila).trimmed().toInt();
        if (pareja != anterior) {
            banda = 1 - banda;
            anterior = pareja;
        }
        m_grilla->Celdas(1, fila, colNombre, fila).SetBackColor(ListaCandidatosInterno::kBandaPar[banda]);
    }
}

void ListaCandidatos::AgregarDias(const QDate& desde, const QDate& hasta)
{
    const int primera = m_grilla->MaxCols() + 1;
    if (desde.isValid() && hasta.isValid()) {
        const int dias = int(qAbs(desde.daysTo(hasta))) + 1;
        const QDate inicio = std::min(desde, hasta);
        m_grilla->SetMaxCols(m_grilla->MaxCols() + dias);
        for (int i = 0; i < dias; ++i) {
            m_grilla->SetColWidth(primera + i, 2.5);
            m_grilla->SetText(primera + i, 0, QString::number(inicio.addDays(i).day()));
        }
        m_primerDia = primera;
    }
    if (const int col = Columna(QStringLiteral("Nombre")); col > 0)
        m_grilla->SetColWidth(col, 25);
    if (const int col = Columna(QStringLiteral("Legajo")); col > 0)
        m_grilla->SetColWidth(col, 7);
}

void ListaCandidatos::PintarEstados(ClsAplicacion& app, const QString& columnaTexto)
{
    m_conEstado.clear();
    if (m_primerDia <= 0)
        return;
    // The first column of each day number (a window longer than a month repeats them).
    QHash<QString, int> dias;
    for (int col = m_grilla->MaxCols(); col >= m_primerDia; --col)
        dias.insert(m_grilla->GetText(col, 0).trimmed(), col);
    QHash<QString, int> filas;
    for (int fila = m_grilla->MaxRows(); fila >= 1; --fila)
        filas.insert(ClaveFila(fila), fila);

    QString anterior;
    int fila = 0;
    const int cantidad = app.cantidad();
    for (int i = 0; i < cantidad; ++i, app.MoveNext()) {
        const QString clave =
            Clave(m_parejas ? app.Campo(QStringLiteral("Emp")) : QString(), app.Campo(QStringLiteral("Legajo")));
        if (i == 0 || clave != anterior) {
            fila = filas.value(clave, 0);
            anterior = clave;
        }
        const int col = dias.value(app.Campo(QStringLiteral("Dia")).trimmed(), 0);
        if (fila <= 0 || col <= 0)
            continue;
        const QColor color = ColorDeWindows(app.Campo(QStringLiteral("Color")));
        m_grilla->Celda(col, fila).SetBackColor(color).SetForeColor(color);
        m_grilla->SetText(col, fila, app.Campo(columnaTexto).trimmed());
        m_conEstado.insert(clave);
    }
}

bool ListaCandidatos::TieneEstadoNoDefecto(int fila) const
{
    if (fila < 1 || fila > m_grilla->MaxRows())
        return false;
    return m_conEstado.contains(ClaveFila(fila));
}

bool ListaCandidatos::HayVisibles() const
{
    for (int fila = 1; fila <= m_grilla->MaxRows(); ++fila)
        if (!m_grilla->RowHidden(fila))
            return true;
    return false;
}

ListaCandidatos::Candidato ListaCandidatos::Leer(int fila, const QString& empresaLista) const
{
    Candidato c;
    if (fila < 1 || fila > m_grilla->MaxRows())
        return c;
    c.Fila = fila;
    c.Legajo = Dato(QStringLiteral("Legajo"), fila).trimmed();
    c.Nombre = Dato(QStringLiteral("Nombre"), fila).trimmed();
    if (m_parejas) {
        c.Empresa = Dato(QStringLiteral("Emp"), fila).trimmed();
        c.Pareja = Dato(QStringLiteral("Pareja"), fila).trimmed().toInt();
    } else {
        c.Empresa = empresaLista;
    }
    return c;
}

ListaCandidatos::DosConductores ListaCandidatos::ParejaDe(int fila) const
{
    DosConductores par;
    par.Primero = Leer(fila, QString());
    if (par.Primero.Vacio() || !m_parejas)
        return par;
    const QString numero = Dato(QStringLiteral("Pareja"), fila).trimmed();
    if (numero.isEmpty())
        return par;
    for (int otra = 1; otra <= m_grilla->MaxRows(); ++otra) {
        if (otra == fila || Dato(QStringLiteral("Pareja"), otra).trimmed() != numero)
            continue;
        Candidato companero = Leer(otra, QString());
        const int lugar = m_orden.value(ClaveFila(fila), fila);
        const int lugarCompanero = m_orden.value(ClaveFila(otra), otra);
        if (lugarCompanero < lugar)
            std::swap(par.Primero, companero);
        par.Segundo = companero;
        break;
    }
    return par;
}

QString ListaCandidatos::Ayuda(int col, int fila, const QString& estadoDefecto) const
{
    const int colHoras = Columna(QStringLiteral("Horas"));
    if (fila < 1 || fila > m_grilla->MaxRows() || colHoras <= 0 || col <= colHoras || col > m_grilla->MaxCols())
        return QString();
    const QString texto = m_grilla->GetText(col, fila).trimmed();
    return texto.isEmpty() ? estadoDefecto : texto;
}

QString ListaCandidatos::AvisoEstado(const QString& quien, const Candidato& c, bool enPareja)
{
    using ListaCandidatosInterno::kCrLf;
    const QString persona = enPareja ? c.Empresa + QStringLiteral(" - ") + c.Legajo + QStringLiteral(" - ") + c.Nombre
                                     : c.Legajo + QStringLiteral(" - ") + c.Nombre;
    return quien + persona + QStringLiteral(" tiene al menos un estado ") + (enPareja ? QString() : kCrLf) +
        QStringLiteral("que no es el estado por defecto para uno o varios días.") + kCrLf +
        QStringLiteral("¿Desea continuar?");
}

QString ListaCandidatos::Confirmacion(const QString& salida, const QString& servicio)
{
    using ListaCandidatosInterno::kCrLf;
    return QStringLiteral("Por favor, confirme su selección: ") + kCrLf + kCrLf + QStringLiteral("Salida: ") + salida +
        kCrLf + QStringLiteral("Servicio: ") + servicio + kCrLf;
}

QString ListaCandidatos::LineasPareja(const DosConductores& par)
{
    using ListaCandidatosInterno::kCrLf;
    const QString segundo = par.Segundo.Legajo.trimmed().isEmpty()
        ? QString()
        : par.Segundo.Legajo + QStringLiteral(" - ") + par.Segundo.Nombre;
    return kCrLf + QStringLiteral("Pareja: ") + kCrLf + par.Primero.Legajo + QStringLiteral(" - ") + par.Primero.Nombre +
        kCrLf + segundo;
}
