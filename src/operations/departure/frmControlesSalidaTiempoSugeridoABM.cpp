/*
 * Edits one header record with its three lead times and its list of time bands. The caller fills
 * the public fields first; Form_Load then copies them to the controls, loads the bands and applies
 * the view or edit mode. Each band row carries a state in a column of its own: empty for stored
 * and untouched, "I" for new, "U" for changed, "D" for removed. The edits only move rows between
 * these states, and nothing reaches the server until Grabar, which saves the header first and then
 * turns the states into one batch of calls.
 */
#include "frmControlesSalidaTiempoSugeridoABM.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>

#include "ControlesSalidaComun.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmControlesSalidaTiempoSugeridoABMInterno {

// Accepts hours with or without seconds, such as "8:05" or "8:05:30", ignoring spaces around them.
// An empty text or an hour past 23, such as "24:00", is refused.
bool EsHora(const QString& texto)
{
    const QString t = texto.trimmed();
    return QTime::fromString(t, QStringLiteral("H:mm")).isValid() || QTime::fromString(t, QStringLiteral("H:mm:ss")).isValid();
}

// An empty text does not convert, so a band whose minutes were never filled in is refused too.
bool EsNumero(const QString& texto)
{
    bool ok = false;
    texto.trimmed().toDouble(&ok);
    return ok;
}

} // namespace frmControlesSalidaTiempoSugeridoABMInterno
} // namespace

frmControlesSalidaTiempoSugeridoABM::frmControlesSalidaTiempoSugeridoABM(QWidget* padre)
    : Ventana(padre, QStringLiteral("Horarios Sugeridos de Salida"))
{
    namespace F = Formulario;
    fraCabecera = Control<QGroupBox>("fraCabecera", QStringLiteral("Cabecera de Tráfico"));
    txtCodigo = Control<QLabel>("txtCodigo");
    txtDescripcion = Control<QLabel>("txtDescripcion");
    for (QLabel* l : {txtCodigo, txtDescripcion})
        l->setFrameShape(QFrame::StyledPanel);
    txtDescripcion->setMinimumWidth(220);
    chkAnulado = Control<QCheckBox>("chkAnulado", QStringLiteral("Anulado"));
    // The flag is for display only: this window never changes it, and Grabar does not send it.
    chkAnulado->setEnabled(false);
    F::Marco(fraCabecera, F::Fila({QStringLiteral("Código"), txtCodigo, QStringLiteral("Descripción"),
                                   F::Control(txtDescripcion).Estira(1), chkAnulado}));

    fmeOtrasControles = Control<QGroupBox>("fmeOtrasControles", QStringLiteral("Otras Áreas"));
    txtTaller = Control<fpLongInteger>("txtTaller");
    txtLimpieza = Control<fpLongInteger>("txtLimpieza");
    txtSuministros = Control<fpLongInteger>("txtSuministros");
    // The three lead times share one setup, with the same 0 to 999 range that PrepararGrilla gives
    // the minutes of a band.
    for (fpLongInteger* t : {txtTaller, txtLimpieza, txtSuministros}) {
        FuncionesVarias::ConfigurarEntero(t);
        t->SetMiles(false);
        t->SetRango(0, 999);
        t->setMaximumWidth(80);
    }
    F::Marco(fmeOtrasControles, F::Campos({{QStringLiteral("&Taller"), txtTaller},
                                           {QStringLiteral("&Limpieza"), txtLimpieza},
                                           {QStringLiteral("&Suministros"), txtSuministros}}));

    fraPorteria = Control<QGroupBox>("fraPorteria", QStringLiteral("Portería"));
    grd = Control<vaSpread>("grd");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("Agregar"));
    cmdEliminar = Control<QPushButton>("cmdEliminar", QStringLiteral("Eliminar"));
    F::Marco(fraPorteria, F::Columna({F::Control(grd).Estira(1), F::Botones({cmdAgregar, cmdEliminar}, {})}));

    fmeBotones = Control<QFrame>("fmeBotones");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    F::Marco(fmeBotones, F::Botones({cmdHistorial}, {cmdAceptar, cmdCancelar, cmdSalir}));
    prg = Control<QProgressBar>("prg");
    prg->hide();

    F::Poner(this, F::Columna({fraCabecera, F::Fila({F::Control(fraPorteria).Estira(1), F::Columna({fmeOtrasControles, F::Estirar()})}),
                               fmeBotones, prg})
                       .Margenes(8));

    connect(cmdAgregar, &QPushButton::clicked, this, &frmControlesSalidaTiempoSugeridoABM::cmdAgregar_Click);
    connect(cmdEliminar, &QPushButton::clicked, this, &frmControlesSalidaTiempoSugeridoABM::cmdEliminar_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmControlesSalidaTiempoSugeridoABM::Grabar);
    // Both buttons just close the window; AplicarModo shows cmdCancelar when editing and cmdSalir
    // when viewing.
    connect(cmdCancelar, &QPushButton::clicked, this, &frmControlesSalidaTiempoSugeridoABM::Cancelar);
    connect(cmdSalir, &QPushButton::clicked, this, &frmControlesSalidaTiempoSugeridoABM::Cancelar);
    // Id is read at the click, not when the window is built, so the history asked for is that of
    // the record loaded by then.
    connect(cmdHistorial, &QPushButton::clicked, this, [this] {
        FuncionesVariasAuditoria::MostrarAuditoriaCambios(
            Llamada(QStringLiteral("Agencias_CabecerasTrafico_Audit_Consultar")).Entero(Id), QStringLiteral("Tiempo Sugerido"));
    });
    // Records a user's edit in the row's state. A new row stays "I" however often it is edited,
    // because it must still be inserted; any other row becomes "U". Rows outside 1 to MaxRows hold
    // no band and are ignored.
    connect(grd, &vaSpread::Change, this, [this](int, int fila) {
        if (fila < 1 || fila > grd->MaxRows())
            return;
        if (grd->GetText(kColEstado, fila) != QLatin1String("I"))
            grd->SetText(kColEstado, fila, QStringLiteral("U"));
        MarcarCambio();
    });
    resize(640, 420);
    Opciones.AlSalirConCambios = DeseaContinuar();
    VigilarCambios({this});
}

// The order matters: the columns are set up before the bands fill them, and the mode comes after
// both because it locks the loaded rows and looks for a visible one.
bool frmControlesSalidaTiempoSugeridoABM::Form_Load()
{
    txtCodigo->setText(AgenciaCodigo);
    txtDescripcion->setText(AgenciaDescripcion);
    chkAnulado->setChecked(Anulado);
    txtLimpieza->SetValue(Limpieza.trimmed());
    txtTaller->SetValue(Taller.trimmed());
    txtSuministros->SetValue(Suministros.trimmed());
    PrepararGrilla();
    CargarHorarios();
    AplicarModo();
    // Comes last, so that filling the controls does not count as a change made by the user.
    CambiosGuardados();
    return true;
}

void frmControlesSalidaTiempoSugeridoABM::PrepararGrilla()
{
    ControlesSalidaComun::Formatear(grd, {{"ID", 0}, {"Hora Desde", 8}, {"Hora Hasta", 8}, {"Minutos", 8}, {"Estado", 0}});
    // Row -1 stands for the whole column, so bands added later get the same cell types. Five
    // characters are enough for an hour such as "08:30".
    grd->Celdas(kColDesde, -1, kColHasta, -1).SetCellType(TipoCelda::Hora).SetTypeMaxEditLen(5);
    grd->Celdas(kColMinutos, -1, kColMinutos, -1)
        .SetCellType(TipoCelda::Entero)
        .SetTypeFloatMin(0)
        .SetTypeFloatMax(999)
        .SetTypeMaxEditLen(3);
}

void frmControlesSalidaTiempoSugeridoABM::CargarHorarios()
{
    ClsAplicacion* app = Aplicacion();
    // Emptied before the query, so that a failure or an empty answer leaves no bands from an
    // earlier load.
    grd->SetMaxRows(0);
    const Llamada bandas =
        Llamada(QStringLiteral("Agencias_CabecerasdeTrafico_HorariosPorteria_Grilla")).Texto(QString::number(Id));
    if (!app->ConsultarSQLMR(true, bandas, false) || app->cantidad() == 0)
        return;
    // Without the blocker, filling the cells could reach the Change handler, which would mark
    // untouched bands as "U" and the window as changed. It lasts until the method returns.
    const QSignalBlocker silencio(grd);
    const int filas = app->cantidad();
    grd->SetMaxRows(filas);
    for (int fila = 1; fila <= filas; ++fila) {
        grd->SetText(kColId, fila, app->Campo(QStringLiteral("HD_id")));
        grd->SetText(kColDesde, fila, app->Campo(QStringLiteral("HoraDesde")));
        grd->SetText(kColHasta, fila, app->Campo(QStringLiteral("HoraHasta")));
        grd->SetText(kColMinutos, fila, app->Campo(QStringLiteral("Valor")));
        // An empty state means stored and unchanged; Grabar sends nothing for such a row.
        grd->SetText(kColEstado, fila, QString());
        app->MoveNext();
    }
}

void frmControlesSalidaTiempoSugeridoABM::AplicarModo()
{
    // Type 2 is the view mode; the other types, 0 for a new record and 1 for a modification, leave
    // the window editable.
    const bool consulta = TipoOperacion == 2;
    grd->SetOperationMode(consulta ? ModoOperacion::SoloLectura : ModoOperacion::Normal);
    if (grd->MaxRows() > 0)
        grd->Celdas(1, 1, kColumnas, grd->MaxRows()).SetLock(consulta);
    // The lock is set on whole columns as well as on the loaded rows.
    grd->Celdas(1, -1, kColumnas, -1).SetLock(consulta);
    fmeOtrasControles->setEnabled(!consulta);
    cmdAgregar->setEnabled(!consulta);
    cmdEliminar->setEnabled(!consulta);
    cmdAceptar->setVisible(!consulta);
    cmdCancelar->setVisible(!consulta);
    cmdSalir->setVisible(consulta);
    // Runs after cmdEliminar was enabled above, to disable it again if no band can be removed. In
    // view mode it returns at once and the button stays disabled.
    HabilitarEliminar();
    cmdHistorial->setVisible(true);
    cmdHistorial->setEnabled(true);
}

// Counts visible rows, because removed stored bands stay in the grid. With three stored bands all
// removed, MaxRows is still 3 but none is visible, so the button is disabled.
void frmControlesSalidaTiempoSugeridoABM::HabilitarEliminar()
{
    if (TipoOperacion == 2)
        return;
    bool visible = false;
    for (int fila = 1; fila <= grd->MaxRows() && !visible; ++fila)
        visible = !grd->RowHidden(fila);
    cmdEliminar->setEnabled(visible);
}

void frmControlesSalidaTiempoSugeridoABM::cmdAgregar_Click()
{
    // The Change handler stays silent here, so the new row's "I" is not touched by it and
    // MarcarCambio has to be called by hand below.
    const QSignalBlocker silencio(grd);
    const int fila = grd->MaxRows() + 1;
    grd->SetMaxRows(fila);
    grd->SetText(kColEstado, fila, QStringLiteral("I"));
    grd->SetActiveCell(kColDesde, fila);
    grd->setFocus();
    MarcarCambio();
    HabilitarEliminar();
}

void frmControlesSalidaTiempoSugeridoABM::cmdEliminar_Click()
{
    if (grd->MaxRows() == 0)
        return;
    // The active row can lie outside the bands, so it is checked before QuitarFila relies on it.
    const int fila = grd->ActiveRow();
    if (fila <= 0 || fila > grd->MaxRows()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se ha seleccionado una línea para quitar"));
        return;
    }
    MarcarCambio();
    QuitarFila(fila);
}

void frmControlesSalidaTiempoSugeridoABM::QuitarFila(int fila)
{
    MarcarCambio();
    // A band never stored can simply leave the grid. A stored one has to stay, marked "D" and
    // hidden, because Grabar still needs its identifier for the delete call.
    if (grd->GetText(kColEstado, fila) == QLatin1String("I")) {
        grd->DeleteRows(fila, 1);
    } else {
        grd->SetText(kColEstado, fila, QStringLiteral("D"));
        grd->SetRowHidden(fila, true);
        // The hidden row would otherwise remain active, and the next Eliminar works on the active
        // row.
        SeleccionarFilaVisible(fila);
    }
    grd->viewport()->update();
    HabilitarEliminar();
}

// Looks for a visible row from the given one downwards, then upwards. With four bands, removing
// row 3 selects row 4, or row 2 if row 4 is hidden already. If none is visible, the active cell
// stays where it is.
void frmControlesSalidaTiempoSugeridoABM::SeleccionarFilaVisible(int fila)
{
    for (int f = fila; f <= grd->MaxRows(); ++f)
        if (!grd->RowHidden(f))
            return grd->SetActiveCell(std::max(grd->ActiveCol(), 1), f);
    for (int f = fila; f >= 1; --f)
        if (!grd->RowHidden(f))
            return grd->SetActiveCell(std::max(grd->ActiveCol(), 1), f);
}

// Stops at the first wrong cell, checking start, end and minutes in that order, and puts the
// cursor on it so the user can correct it. Nothing has been sent at this point.
bool frmControlesSalidaTiempoSugeridoABM::ValidarHorarios()
{
    namespace I = frmControlesSalidaTiempoSugeridoABMInterno;
    for (int fila = 1; fila <= grd->MaxRows(); ++fila) {
        // A removed band is only deleted: its values are not sent.
        if (grd->GetText(kColEstado, fila) == QLatin1String("D"))
            continue;
        int col = 0;
        QString mensaje;
        if (!I::EsHora(grd->GetText(kColDesde, fila)))
            col = kColDesde;
        else if (!I::EsHora(grd->GetText(kColHasta, fila)))
            col = kColHasta;
        if (col) {
            mensaje = QStringLiteral("Debe ingresar una hora válida");
        } else if (!I::EsNumero(grd->GetText(kColMinutos, fila))) {
            col = kColMinutos;
            mensaje = QStringLiteral("Debe ingresar un valor válido");
        }
        // Columns count from 1, so 0 means the row passed.
        if (col) {
            FuncionesVarias::MostrarMensaje(mensaje);
            grd->SetActiveCell(col, fila);
            grd->setFocus();
            return false;
        }
    }
    return true;
}

// Undoes what Grabar hid before sending. Every exit after that point needs it, or the user would
// be left without buttons.
void frmControlesSalidaTiempoSugeridoABM::RestaurarBotones()
{
    prg->hide();
    fmeBotones->show();
}

// Saves in two steps. The header goes first because the band calls need two values from its
// answer: the identifier of a new record and the audit revision.
void frmControlesSalidaTiempoSugeridoABM::Grabar()
{
    if (!ValidarHorarios())
        return;
    if (grd->MaxRows() > 0) {
        fmeBotones->hide();
        // Painted at once, since the server calls below run inside this handler and an ordinary
        // update would wait for it to end.
        repaint();
        prg->setRange(0, grd->MaxRows());
        prg->setValue(0);
        prg->show();
    }
    CursorEspera espera;
    ClsAplicacion* app = Aplicacion();
    // The lead times go out as cleaning, supplies and workshop, which is not the order on the
    // screen; the values are added by position, so this order must be kept.
    const Llamada cabecera = Llamada::ConRetorno(QStringLiteral("Agencias_CabecerasTrafico_ABM"))
                                 .Texto(TipoOperacion == 0 ? QStringLiteral("A") : QStringLiteral("M"))
                                 .Texto(QString::number(Id))
                                 .Texto(AgenciaID)
                                 .Texto(txtLimpieza->Value())
                                 .Texto(txtSuministros->Value())
                                 .Texto(txtTaller->Value())
                                 .Texto(app->Usuario);
    const bool respondio = app->ConsultarSQL(cabecera);
    // No answer becomes an empty text, which the test below treats like an unknown code. "0" is
    // success and "2" means the header exists already.
    const QString error = respondio ? app->Campo(QStringLiteral("Error")).trimmed() : QString();
    // Without an answer, or with one it does not know, nothing of the bands is sent.
    if (error != QLatin1String("0")) {
        RestaurarBotones();
        // A failed call was reported by the driver already.
        if (!respondio && !app->UltimoErrorDriver().isEmpty())
            return;
        if (error == QLatin1String("2"))
            FuncionesVarias::MostrarMensaje(QStringLiteral("Ya existen Horarios Sugeridos para esa Cabecera de Tráfico."));
        else
            FuncionesVarias::MostrarMensaje(QStringLiteral("Error al Grabar los Datos."));
        return;
    }
    // A new header gets its identifier from the answer. It has to be stored before the batch is
    // built, as every band call carries it.
    if (TipoOperacion == 0)
        Id = qint16(app->Campo(QStringLiteral("id")).trimmed().toInt());
    // Taken from the header's answer before anything else is executed, and passed on with every
    // band call.
    const QString revision = app->Campo(QStringLiteral("Audit_Revision"));
    // The bands go in one batch: refused, none is stored, and the window
    // goes on as the modification of the stored header with the bands as
    // the user left them, to send again.
    LoteLlamadas lote;
    const QString id = QString::number(Id);
    // Each row adds at most one call, chosen by its state. With rows in states "", "U", "I" and
    // "D", the batch holds three calls: an update, an insert and a delete. An insert carries no
    // band identifier, since the row has none yet.
    for (int fila = 1; fila <= grd->MaxRows(); ++fila) {
        const QString banda = grd->GetText(kColId, fila);
        const QString desde = grd->GetText(kColDesde, fila);
        const QString hasta = grd->GetText(kColHasta, fila);
        const QString minutos = grd->GetText(kColMinutos, fila);
        const QString estado = grd->GetText(kColEstado, fila);
        if (estado == QLatin1String("I"))
            lote << Llamada(QStringLiteral("Agencias_CabecerasdeTrafico_HorariosPorteria_Ins"))
                        .Texto(id).Texto(desde).Texto(hasta).Texto(minutos).Texto(revision);
        else if (estado == QLatin1String("U"))
            lote << Llamada(QStringLiteral("Agencias_CabecerasdeTrafico_HorariosPorteria_Upd"))
                        .Texto(banda).Texto(id).Texto(desde).Texto(hasta).Texto(minutos).Texto(revision);
        else if (estado == QLatin1String("D"))
            lote << Llamada(QStringLiteral("Agencias_CabecerasdeTrafico_HorariosPorteria_Del"))
                        .Texto(banda).Texto(id).Texto(revision);
    }
    const bool alta = TipoOperacion == 0;
    // With no band changed the batch is empty and is not sent; the header alone was saved.
    if (!lote.Vacio() && app->EjecutarSQL(lote) == -1) {
        // The header exists by now, so the next Grabar must send "M" with the stored Id and not a
        // second "A". The row states are kept, so the same batch is built again.
        TipoOperacion = 1;
        RestaurarBotones();
        return;
    }
    prg->setValue(grd->MaxRows());
    RestaurarBotones();
    if (alta)
        Plataforma::MsgBox(QStringLiteral("Se grabaron los datos con éxito"), vb::vbInformation);
    // Clears the change mark before closing, so that the window does not treat the saved data as
    // pending changes.
    CambiosGuardados();
    close();
}

void frmControlesSalidaTiempoSugeridoABM::Cancelar() { close(); }

ZOLM_VENTANA(frmControlesSalidaTiempoSugeridoABM)

#include "moc_frmControlesSalidaTiempoSugeridoABM.cpp"
