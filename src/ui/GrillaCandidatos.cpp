#include "GrillaCandidatos.h"

#include <algorithm>

#include "FuncionesVarias.h"
#include "NEEDED1.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "FuncionesVarias_Grillas.h"
#include "clsGrilla.h"
#include "platform/vaSpread.h"

namespace {
namespace GrillaCandidatosInterno {

constexpr int kEnter = 13;

int Columna(const vaSpread* grilla, const QString& nombre)
{
    QString n = nombre;
    return std::max(0, FuncionesVarias::GrillaBuscarColumna(grilla, n));
}

// The column at least that wide, wider when its header or texts ask.
void AnchoMinimo(vaSpread* grilla, int col, double ancho)
{
    if (col > 0)
        grilla->SetColWidth(col, std::max(ancho, grilla->MaxTextColWidth(col)));
}

} // namespace GrillaCandidatosInterno
} // namespace

GrillaCandidatos::GrillaCandidatos(vaSpread* grilla, QLabel* lblBusqueda)
    : m_grilla(grilla), m_busqueda(std::make_unique<clsGrilla>())
{
    m_busqueda->SetGrilla(grilla);
    m_busqueda->SetLabelBusqueda(lblBusqueda);
    grilla->SetOperationMode(ModoOperacion::Fila);
    QObject::connect(grilla, &vaSpread::Click, &m_contexto, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            m_busqueda->SetColumnaBusqueda(col);
            m_busqueda->SetearColumnaBusqueda();
        }
    });
    QObject::connect(grilla, &vaSpread::DblClick, &m_contexto, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            m_busqueda->OrdenarFilasGrilla(col);
        else if (fila > 0 && AlAceptar)
            AlAceptar();
    });
    QObject::connect(grilla, &vaSpread::KeyPress, &m_contexto, [this](int* codigo) {
        if (*codigo == GrillaCandidatosInterno::kEnter) {
            *codigo = 0;
            if (AlAceptar)
                AlAceptar();
            return;
        }
        m_busqueda->ProcesarBusqueda(*codigo);
    });
    QObject::connect(grilla, &vaSpread::LeaveCell, &m_contexto, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila && AlCambiarFila)
            AlCambiarFila(nuevaFila);
    });
}

GrillaCandidatos::~GrillaCandidatos() = default;

QString GrillaCandidatos::Celda(const QString& columna, int fila) const
{
    const int col = GrillaCandidatosInterno::Columna(m_grilla, columna);
    return col > 0 && fila >= 1 && fila <= m_grilla->MaxRows() ? m_grilla->GetText(col, fila) : QString();
}

void GrillaCandidatos::Formatear(const QString& empresaPlano, const QString& codigoPlano)
{
    namespace I = GrillaCandidatosInterno;
    vaSpread* g = m_grilla;
    const int filas = g->MaxRows();
    const int planoMicro = I::Columna(g, QStringLiteral("Plano Micro"));
    const int empresaDist = I::Columna(g, QStringLiteral("EmpresaDist"));
    I::AnchoMinimo(g, planoMicro, 10);
    I::AnchoMinimo(g, I::Columna(g, QStringLiteral("Nro. Orden")), 9);
    if (filas > 0) {
        if (const int hora = I::Columna(g, QStringLiteral("Hora")))
            g->Celdas(hora, 1, hora, filas).SetForeColor(QColor(0, 0, 255)).SetFontBold(true);
        if (const int ori = I::Columna(g, QStringLiteral("Ori")))
            g->Celdas(ori, 1, std::min(ori + 1, g->MaxCols()), filas).SetForeColor(QColor(0, 0, 255));
    }
    g->SetReDraw(true);
    const QString codigo = codigoPlano.trimmed();
    for (int fila = 1; fila <= filas; ++fila) {
        const bool compatible = empresaDist > 0 && planoMicro > 0 && g->GetText(empresaDist, fila) == empresaPlano
                                && g->GetText(planoMicro, fila).trimmed() == codigo;
        g->Celdas(1, fila, g->MaxCols(), fila).SetBackColor(compatible ? ColorCompatible() : ColorIncompatible());
    }
    m_busqueda->SetColumnaBusqueda(2);
    m_busqueda->SetTextoBusqueda(QString());
    m_busqueda->RealizarBusqueda();
}

int GrillaCandidatos::Elegida() const
{
    const int fila = m_grilla->ActiveRow();
    // A row the search hides is not one the user sees chosen.
    if (m_grilla->MaxRows() == 0 || m_busqueda->PrimeraFilaVisible() <= 0 || fila < 1 || fila > m_grilla->MaxRows()
        || m_grilla->RowHidden(fila)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún servicio seleccionado"));
        return 0;
    }
    const int planoMicro = GrillaCandidatosInterno::Columna(m_grilla, QStringLiteral("Plano Micro"));
    if (planoMicro == 0 || m_grilla->Efectivo(planoMicro, fila).fondo.rgb() != ColorCompatible().rgb()) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("El Plano Micro del servicio seleccionado no es compatible con el plano del servicio a vincular."));
        return 0;
    }
    return fila;
}

bool GrillaCandidatos::Verificar(const Llamada& llamada)
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    const bool fila = app.ConsultarSQLMR(false, llamada, false);
    const QString error = fila ? app.Campo(QStringLiteral("Error")).trimmed() : QString();
    const QString mensaje = fila ? app.Campo(QStringLiteral("Mensaje")) : QString();
    while (app.HayMasResultados()) {
    }
    // A check that failed (its error shown already) lets nothing pass.
    if (!app.UltimoErrorDriver().isEmpty())
        return false;
    if (fila && error != QLatin1String("0")) {
        FuncionesVarias::MostrarMensaje(mensaje);
        return false;
    }
    return true;
}
