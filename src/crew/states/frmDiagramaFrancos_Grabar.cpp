// The month's save and the template dialog of the staff-state calendar.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "db/Odbc.h"
#include "frmDiagramaFrancos.h"
#include "frmPlantillasEstadosAplicar.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmDiagramaFrancos_GrabarInterno {

// A part of the batch is sent once its text passes this length, or once it
// holds more arguments than a statement may carry (SQL Server takes 2,100).
constexpr qsizetype kLargoParte = 128000;
constexpr int kArgumentosParte = 2000;

const QString kNoGrabado = QStringLiteral("Los estados del mes no fueron grabados.");

// The month's batch, sent in parts as it grows. The first part that fails
// stops it: nothing after it is sent, and the applying call never runs.
class LoteEnPartes {
public:
    explicit LoteEnPartes(ClsAplicacion& app) : m_app(app) {}

    bool Agregar(const Llamada& llamada, int argumentos)
    {
        if (m_fallo)
            return false;
        m_lote << llamada;
        m_argumentos += argumentos;
        if (m_lote.Largo() > kLargoParte || m_argumentos > kArgumentosParte)
            return Enviar();
        return true;
    }

    // The part built so far, with the applying call last.
    LoteLlamadas& Ultima() { return m_lote; }
    bool Fallo() const { return m_fallo; }

private:
    bool Enviar()
    {
        m_app.ConsultarSQL(m_lote);
        m_fallo = m_app.RetornoEjecucion() == Db::SQL_ERROR;
        m_lote.Vaciar();
        m_argumentos = 0;
        return !m_fallo;
    }

    ClsAplicacion& m_app;
    LoteLlamadas m_lote;
    int m_argumentos = 0;
    bool m_fallo = false;
};

// One assigned service a new state meets, as the question lists it.
QString ServicioCoincidente(const ClsAplicacion& app)
{
    return QStringLiteral("%1 %2: %3 el %4, servicio %5 del %6")
        .arg(app.Campo(QStringLiteral("Legajo")).trimmed(), app.Campo(QStringLiteral("Nombre")).trimmed(),
             app.Campo(QStringLiteral("Descripcion")).trimmed(), app.Campo(QStringLiteral("Fecha")).trimmed(),
             app.Campo(QStringLiteral("Servicio")).trimmed(), app.Campo(QStringLiteral("Salida")).trimmed());
}

// Lists the services the new states meet (the first ones, and how many
// more) and asks whether to save all the same; No is the default answer.
bool PreguntarServicios(const QStringList& servicios)
{
    constexpr int kListados = 12;
    QString texto = servicios.size() == 1 ? QStringLiteral("El nuevo estado coincide con un servicio asignado:")
                                          : QStringLiteral("Los nuevos estados coinciden con %1 servicios asignados:")
                                                .arg(servicios.size());
    for (int n = 0; n < servicios.size() && n < kListados; ++n)
        texto += QStringLiteral("\r\n") + servicios.at(n);
    if (servicios.size() > kListados)
        texto += QStringLiteral("\r\n... y %1 más.").arg(servicios.size() - kListados);
    texto += QStringLiteral("\r\n\r\n¿Desea grabar los estados del mes igualmente? Los servicios no se desasignan.");
    return Plataforma::MsgBox(texto, vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2,
                              QStringLiteral("Atención"))
        == vb::vbYes;
}

} // namespace frmDiagramaFrancos_GrabarInterno
} // namespace

bool frmDiagramaFrancos::GrabarDiagrama()
{
    using namespace frmDiagramaFrancos_GrabarInterno;
    if (EsConsulta || !EnEdicion())
        return false;
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdFrancos;
    fraEstados->hide();
    repaint();
    ProgressBar1->setRange(1, std::max(2, (g->MaxCols() - 5) * g->MaxRows()));
    ProgressBar1->setValue(1);
    ProgressBar1->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    const QString mes = TextoMes().left(2);
    const QString anio = fpAnio->Value();
    LoteEnPartes lote(app);
    bool sigue = lote.Agregar(Llamada(QStringLiteral("Personal_Francos_Tmp_Del")), 0)
                 && lote.Agregar(Llamada(QStringLiteral("Personal_Datos_LH_Tmp_Del")), 0);
    int progreso = 1;
    for (int fila = kFilaPersonal; sigue && fila <= g->MaxRows(); ++fila) {
        const QString empresa = g->GetText(kColEmpresa, fila);
        const QString legajo = g->GetText(kColLegajo, fila);
        const QString francos = g->GetText(kColFrancos, fila);
        const QString cargados = g->GetText(kColFrancosCargados, fila);
        for (int col = kColDiaUno; sigue && col <= g->MaxCols(); ++col) {
            ProgressBar1->setValue(++progreso);
            const QString estado = g->GetText(col, fila);
            if (estado.trimmed().isEmpty())
                continue;
            sigue = lote.Agregar(Llamada(QStringLiteral("Personal_Francos_Tmp_Alta"))
                                     .Texto(Empresa)
                                     .Texto(legajo)
                                     .Fecha(FechaDeColumna(col))
                                     .Texto(estado)
                                     .Texto(empresa),
                                 5);
        }
        if (sigue && !francos.trimmed().isEmpty() && francos != cargados)
            sigue = lote.Agregar(Llamada(QStringLiteral("Personal_Datos_LH_Tmp_Alta"))
                                     .Texto(empresa)
                                     .Texto(legajo)
                                     .Texto(mes)
                                     .Texto(anio)
                                     .Texto(francos),
                                 5);
    }
    bool grabado = false;
    // The last part ends asking which assigned services the new states
    // meet; the month is applied on its own once the user agrees.
    QStringList servicios;
    if (sigue) {
        lote.Ultima() << Llamada(QStringLiteral("Personal_Francos_Tmp_Servicios")).Texto(Empresa).Texto(mes).Texto(anio);
        const bool conFilas = app.ConsultarSQL(lote.Ultima());
        sigue = app.RetornoEjecucion() != Db::SQL_ERROR;
        for (int n = conFilas && sigue ? app.cantidad() : 0; n > 0; --n, app.MoveNext())
            servicios << ServicioCoincidente(app);
    }
    QApplication::restoreOverrideCursor();
    if (!sigue) {
        // The driver's message is shown already; the month stays on screen to be saved again.
        FuncionesVarias::MostrarMensaje(kNoGrabado);
    } else if (servicios.isEmpty() || PreguntarServicios(servicios)) {
        grabado = RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Personal_Francos_Alta2"))
                                                      .Texto(Empresa)
                                                      .Texto(mes)
                                                      .Texto(anio)
                                                      .Texto(app.Usuario))
                      .Informar(kNoGrabado);
    }
    if (grabado) {
        for (int fila = kFilaPersonal; fila <= g->MaxRows(); ++fila)
            if (!g->GetText(kColFrancos, fila).trimmed().isEmpty())
                g->SetText(kColFrancosCargados, fila, g->GetText(kColFrancos, fila));
        HabilitarSeleccion(true, false);
    }
    ProgressBar1->hide();
    fraEstados->show();
    g->setFocus();
    return grabado;
}

void frmDiagramaFrancos::AplicarPlantilla()
{
    if (grdFrancos->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe realizar una búsqueda."));
        return;
    }
    if (!HayPlantillas) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay plantillas activas para aplicar."));
        return;
    }
    if (EsConsulta)
        return;
    auto dialogo = std::make_unique<frmPlantillasEstadosAplicar>(this);
    dialogo->Empresa = Empresa;
    dialogo->Anio = fpAnio->Valor();
    dialogo->mes = TextoMes().left(2).trimmed().toInt();
    dialogo->FormLlamador = this;
    dialogo->colDiaUno = kColDiaUno;
    dialogo->Cargar();
    dialogo->CargarGrillaPersonal(kColEmpresa, kColLegajo, kColNombre, kFilaPersonal);
    dialogo->lblAnio->setText(fpAnio->Value());
    dialogo->lblMes->setText(TextoMes().mid(2).trimmed());
    Plataforma::MostrarModal(dialogo.get());
}
