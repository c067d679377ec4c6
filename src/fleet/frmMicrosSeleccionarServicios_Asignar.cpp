// The marks of the services window, their save service by service, and how
// the pair of windows is left.
#include "frmMicrosSeleccionarServicios.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

#include "Unidades.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmMicrosSeleccionarServicios_AsignarInterno {

// The code given to a row that was refused before an assignment answered for it; ColorResultado
// compares with the same text written out, so the two must change together.
const QString kRechazado = QStringLiteral("99");

} // namespace frmMicrosSeleccionarServicios_AsignarInterno
} // namespace

// The match is exact, so the code has to arrive trimmed, as the save passes it: "0" gives green,
// "99" a strong pink, and whatever else the database answers a lighter pink.
QColor frmMicrosSeleccionarServicios::ColorResultado(const QString& codigo)
{
    if (codigo == QLatin1String("0"))
        return QColor(185, 255, 185);
    if (codigo == QLatin1String("99"))
        return QColor(235, 126, 151);
    return QColor(242, 174, 189);
}

// The mark is the text of the assign column itself, with blanks counting as none. A column number
// of 0 or less makes no row count as marked.
bool frmMicrosSeleccionarServicios::Marcada(int fila) const
{
    return m_colAsignar > 0 && !Celda(m_colAsignar, fila).trimmed().isEmpty();
}

int frmMicrosSeleccionarServicios::CantidadPendientes() const
{
    // A mark counts until a save has answered for it.
    int pendientes = 0;
    // While m_conFilas is false the loop does not run at all, so the count is 0 whatever number of
    // rows the grid reports.
    for (int fila = 1; m_conFilas && fila <= grdServicios->MaxRows(); ++fila)
        if (Marcada(fila) && Celda(m_colCodResp, fila).trimmed().isEmpty())
            ++pendientes;
    return pendientes;
}

// Empty for a count of 0, which MensajePendientes relies on to hide the frame; 1 and 3 give the
// singular and the plural sentence.
QString frmMicrosSeleccionarServicios::TextoPendientes(int pendientes)
{
    if (pendientes == 1)
        return QStringLiteral("Existe 1 servicio asignado que aún no se guardó.");
    if (pendientes > 1)
        return QStringLiteral("Existen ") + QString::number(pendientes) + QStringLiteral(" servicios asignados que aún no se guardaron.");
    return {};
}

// Once CerrarForm is set the window reports no changes, even with marks still pending.
bool frmMicrosSeleccionarServicios::HayCambiosSinGuardar() const { return !CerrarForm && CantidadPendientes() > 0; }

Ventana::PreguntaSalida frmMicrosSeleccionarServicios::PreguntaAlSalir() const
{
    // The count is taken again when the question is built, so it names the marks as they stand at
    // that moment.
    return {TextoPendientes(CantidadPendientes()) + QLatin1Char('\n') + QStringLiteral("Desea salir?"), vb::vbExclamation | vb::vbYesNo,
            QStringLiteral("Atención")};
}

// Copies the bus into the row, not just a flag. The save reads the chassis back from the row, so
// each row keeps the bus it was marked with.
void frmMicrosSeleccionarServicios::Marcar(int fila)
{
    grdServicios->SetText(m_colAsignar, fila, lblIntNum->text());
    grdServicios->SetText(m_colUnidadID, fila, UnidadId);
    grdServicios->SetText(m_colNroChasis, fila, NroChasis);
}

// Clears the answer of an earlier save along with the mark; were the code left in place, a new
// mark on this row would not count as pending. Columns numbered 0 or less are skipped.
void frmMicrosSeleccionarServicios::Desmarcar(int fila)
{
    for (int col : {m_colAsignar, m_colUnidadID, m_colNroChasis, m_colMensajes, m_colCodResp})
        if (col > 0)
            grdServicios->SetText(col, fila, QString());
    // The save tints this cell by result, and clearing its text does not undo the tint.
    if (m_colMensajes > 0)
        grdServicios->Celda(m_colMensajes, fila).SetBackColor(palette().color(QPalette::Window));
}

QDateTime frmMicrosSeleccionarServicios::Salida(int fila) const
{
    return Unidades::FechaHoraDeTexto(Celda(m_colFecha, fila));
}

// Brings the label and its frame in line with the marks. Atras hands the label's text to the other
// window, so this has to run after each change of marks.
QString frmMicrosSeleccionarServicios::MensajePendientes()
{
    const QString texto = TextoPendientes(CantidadPendientes());
    lblMensajes->setText(texto);
    fraMensajes->setVisible(!texto.isEmpty());
    return texto;
}

// Runs Marcar or Desmarcar, passed as a member pointer, on the selected rows; with nothing
// selected it shows the given message and touches no row.
void frmMicrosSeleccionarServicios::ParaLasElegidas(const QString& sinSeleccion,
                                                    void (frmMicrosSeleccionarServicios::*accion)(int))
{
    vaSpread* g = grdServicios;
    if (g->SelModeSelCount() == 0) {
        FuncionesVarias::MostrarMensaje(sinSeleccion);
        return;
    }
    // A selected row can also be hidden, and the user would not see it change, so hidden rows are
    // left out.
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        if (g->FilaSeleccionada(fila) && !g->RowHidden(fila))
            (this->*accion)(fila);
}

void frmMicrosSeleccionarServicios::Asignar(bool todos)
{
    vaSpread* g = grdServicios;
    if (!todos) {
        ParaLasElegidas(QStringLiteral("Debe seleccionar algún servicio para poder Asignar"),
                        &frmMicrosSeleccionarServicios::Marcar);
    } else if (Plataforma::MsgBox(QStringLiteral("Confirma la asignación del Interno ") + lblIntNum->text()
                                      + QStringLiteral(" a todos los servicios visibles?"),
                                  vb::vbExclamation | vb::vbYesNo)
               == vb::vbYes) {
        // Only the visible rows are marked, as the question says; a filter on the grid therefore
        // limits what "all" means here.
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            if (!g->RowHidden(fila))
                Marcar(fila);
    }
    // Runs on every path, also after a "No" or an empty selection, where it simply shows the same
    // count again.
    MensajePendientes();
}

void frmMicrosSeleccionarServicios::Quitar(bool todos)
{
    vaSpread* g = grdServicios;
    if (!todos) {
        ParaLasElegidas(QStringLiteral("Debe seleccionar algún servicio para poder Quitarlo"),
                        &frmMicrosSeleccionarServicios::Desmarcar);
    } else if (Plataforma::MsgBox(QStringLiteral("Confirma quitar todos los internos asignados?"),
                                  vb::vbExclamation | vb::vbYesNo)
               == vb::vbYes) {
        // Unlike the marking of all, this also reaches hidden rows, so no mark stays behind where
        // the user can't see it.
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            Desmarcar(fila);
        // Back to 17, the least width the save gives this column, since the long answers are gone.
        if (m_colMensajes > 0)
            g->SetColWidth(m_colMensajes, 17);
    }
    MensajePendientes();
}

// Takes each marked row through lock, assignment and unlock, and writes a code and a message for
// it; one row's failure does not stop the rest. Marks are kept afterwards, and the code beside
// them is what makes them count as saved.
void frmMicrosSeleccionarServicios::GuardarAsignacionesMultiples()
{
    using namespace frmMicrosSeleccionarServicios_AsignarInterno;
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdServicios;
    // Drawing stays off until the end of the method, so a return added in between would leave the
    // grid without repainting.
    g->SetReDraw(false);
    // Old answers go first, on all rows. Rows saved earlier but still marked are therefore sent
    // again.
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        g->SetText(m_colMensajes, fila, QString());
        g->SetText(m_colCodResp, fila, QString());
    }
    g->SetColHidden(m_colMensajes, true);
    lblBusqueda->clear();
    m_busqueda.SetTextoBusqueda(QString());

    const QString empresa = lblEmpresa->text();
    // The service lock is shared with the board, which names the company by its code.
    const QString codigoEmpresa = CuadroCombo::CodigoDe(empresa.trimmed());
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        if (!Marcada(fila))
            continue;
        const QString servicio = Celda(m_colServ, fila).trimmed();
        const QDateTime salida = Salida(fila);
        // Starts as refused; only the default branch below turns it into "0", and only "0" lets
        // the assignment run.
        QString codigo = kRechazado;
        QString mensaje;
        // A lock that fails to answer is refused as a busy one is: the
        // service is neither assigned nor released.
        switch (Unidades::BloquearAsignacion(codigoEmpresa, servicio, salida)) {
        case 1:
            // The lock refuses an inactive service and one another user holds with the same answer.
            mensaje = Celda(m_colEst, fila).trimmed() == QLatin1String("IN")
                        ? QStringLiteral("El servicio se encuentra inactivo")
                        : QStringLiteral("El servicio está bloqueado por otro usuario");
            break;
        case 2: mensaje = QStringLiteral("El servicio tiene alguna butaca en proceso de venta"); break;
        case -1:
            mensaje = QStringLiteral("Se produjo un error al intentar bloquear el servicio: ") + app.UltimoErrorDriver();
            break;
        default: codigo = QStringLiteral("0"); mensaje = QStringLiteral("Bloqueo exitoso"); break;
        }
        if (codigo == QLatin1String("0")) {
            // The procedure gets the company's full text, twice, while the lock above gets its
            // code; the two are not interchangeable.
            const bool respondio = app.ConsultarSQL(Llamada(QStringLiteral("Servicios_Unidades_Asignar_Multiple"))
                                                        .Texto(empresa)
                                                        .Texto(servicio)
                                                        .FechaHora(salida)
                                                        .Texto(empresa)
                                                        .Texto(Celda(m_colNroChasis, fila))
                                                        .Texto(PermisoAsignarUnidadesSolapadas ? QStringLiteral("1")
                                                                                               : QStringLiteral("0"))
                                                        .Texto(app.Usuario));
            // An answer with fewer than two fields has no code and message to read, so it is
            // treated like a failed call.
            if (!respondio || app.FieldCount() < 2) {
                codigo = kRechazado;
                mensaje = QStringLiteral("Se produjo un error al intentar efectuar la asignación multiple: ")
                        + app.UltimoErrorDriver();
            } else {
                codigo = app.Campo(1).trimmed();
                mensaje = app.Campo(2).trimmed();
            }
            // Reached whether the assignment succeeded or not, but only for a lock obtained here;
            // a refused row must not release the lock another user holds.
            Unidades::DesbloquearAsignacion(codigoEmpresa, servicio, salida);
        }
        g->SetText(m_colCodResp, fila, codigo);
        g->SetText(m_colMensajes, fila, mensaje);
    }

    // Shows hidden rows again so that no result is missed, and tints those that got a code.
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        g->SetRowHidden(fila, false);
        const QString codigo = Celda(m_colCodResp, fila).trimmed();
        if (!codigo.isEmpty())
            g->Celda(m_colMensajes, fila).SetBackColor(ColorResultado(codigo));
    }
    {
        // Unticks the box without its signal, so no handler of it runs while the results are being
        // laid out.
        const QSignalBlocker bloqueo(chkServiciosMismoPlano);
        chkServiciosMismoPlano->setChecked(false);
    }
    g->SetColHidden(m_colMensajes, false);
    // Two more than the widest text, but at least 17: a widest text of 40 gives 42, one of 10
    // gives 17.
    g->SetColWidth(m_colMensajes, std::max(17.0, g->MaxTextColWidth(m_colMensajes) + 2));
    g->SetReDraw(true);
    RefrescarCantidad();

    // The saved rows carry their answer, so closing asks only about marks made after the save.
    lblMensajes->clear();
    fraMensajes->hide();
    if (Primera)
        Primera->Fijar("MensajeAsignados", QString());
    Plataforma::MsgBox(
        QStringLiteral("Finalizó el proceso de asignación. Los resultados para cada servicio se detalla en la grilla"),
        vb::vbInformation, windowTitle());
}

// Going back hides the window instead of closing it, so the marks survive and closeEvent's
// question is not asked. The pending text goes to the other window, and CerrarPar is false to tell
// this from a real close.
void frmMicrosSeleccionarServicios::Atras()
{
    if (Primera)
        Primera->Fijar("MensajeAsignados", lblMensajes->text());
    CerrarPar = false;
    hide();
}

void frmMicrosSeleccionarServicios::closeEvent(QCloseEvent* evento)
{
    // Refreshed before the question, so that the label behind it agrees with the count if the user
    // stays.
    MensajePendientes();
    if (!PuedeSalir()) {
        evento->ignore();
        return;
    }
    if (Primera)
        Primera->Fijar("MensajeAsignados", QString());
    // Set only once leaving is agreed; a refused close returns above with CerrarPar and the other
    // window's message untouched.
    CerrarPar = true;
    Ventana::closeEvent(evento);
}
