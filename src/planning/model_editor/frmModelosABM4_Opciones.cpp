// The model editor's option buttons: the dialogs of other subsystems that
// keep a model's options, each with its guard and the values it is handed;
// the return pairing and the pre-link with their checks; the change history.
#include "frmModelosABM4.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmModelosABM4_OpcionesInterno {

// The model's time as the dialogs take it: today at that time.
QDateTime HoraComoFecha(const QString& hora)
{
    // The text must fit HH:mm once trimmed. "08:30" gives 30/12/1899 08:30, while an empty or
    // unreadable hour becomes midnight instead of an invalid value. The date is fixed, day zero of
    // OLE dates, so only the time part says anything.
    const QTime t = QTime::fromString(hora.trimmed(), QStringLiteral("HH:mm"));
    return QDateTime(QDate(1899, 12, 30), t.isValid() ? t : QTime(0, 0));
}

// Rows count from 1. A row outside the grid gives an empty text, which lets callers ask for the
// last row of an empty grid: MaxRows is 0, and row 0 is refused here.
QString Celda(vaSpread* g, const char* columna, int fila)
{
    return g->MaxRows() >= fila && fila > 0
               ? FuncionesVarias::GrillaDatoLeer(g, QLatin1String(columna), fila).value_or(QString())
               : QString();
}

} // namespace frmModelosABM4_OpcionesInterno
} // namespace

// Creates the dialog by its registered name, hands it the values and runs it modally. The dialog
// lives only for this call, so anything it has to give back must be written elsewhere before it
// ends.
void frmModelosABM4::AbrirOpcion(const char* clase, const QList<QPair<const char*, QVariant>>& propiedades, bool design)
{
    // A name the registry cannot create gives null, and the button then does nothing.
    std::unique_ptr<Ventana> ventana = RegistroVentanas::Crear(clase, this);
    if (!ventana)
        return;
    // The values are set one by one in list order, before Design and before the dialog is shown,
    // so both find them in place.
    for (const auto& [nombre, valor] : propiedades)
        ventana->Fijar(nombre, valor);
    // With design set, the dialog prepares itself first and can decline by returning false; it is
    // then destroyed without having been shown.
    if (!design || ventana->Design())
        Plataforma::MostrarModal(ventana.get());
}

// Connects each button once. The values are read inside the lambdas, at the moment of the click,
// so a dialog gets what the editor shows then, including changes not saved yet.
void frmModelosABM4::ConectarOpciones()
{
    // Guard for options that need a stored model: an enabled code field is taken as a model not
    // saved yet. The lambdas below copy it, because this local is gone by the time a button is
    // clicked.
    auto guardado = [this](const QString& mensaje) {
        if (!txtCodigo->isEnabled())
            return true;
        FuncionesVarias::MostrarMensaje(mensaje);
        return false;
    };
    // Opens without the saved-model guard and passes the seat map and time as they stand in the
    // editor.
    connect(cmdButacasFijas, &QPushButton::clicked, this, [this] {
        AbrirOpcion("frmModelosButacasFijas2", {{"Empresa", Empresa},
                                                {"PermisoStock", PermisoStock},
                                                {"PermisoDesStock", PermisoDesStock},
                                                {"Distribucion", cmbPlanoMicro->currentText()},
                                                {"Servicio", txtCodigo->text().trimmed()},
                                                {"HoraServicio", frmModelosABM4_OpcionesInterno::HoraComoFecha(fpHora->Value())}});
    });
    connect(cmdInhabilitarParadas, &QPushButton::clicked, this, [this, guardado] {
        if (guardado(QStringLiteral("Debe grabar el modelo antes de inhabilitar paradas")))
            AbrirOpcion("frmModelosInhabilitarParadas", {{"Servicio", txtCodigo->text()}, {"Empresa", Empresa}});
    });
    // Uses the member Codigo, which the save sets, and not the text of the code field.
    connect(cmdPersonalPreasignado, &QPushButton::clicked, this, [this] {
        AbrirOpcion("frmModelosPreasignarPersonal", {{"ModeloCodigo", Codigo}, {"ModeloEmpresa", Empresa}});
    });
    connect(cmdComisionAgencias, &QPushButton::clicked, this, [this, guardado] {
        if (guardado(QStringLiteral("Debe grabar el modelo antes de asignar comisiones")))
            AbrirOpcion("frmModelosComisionAgencias", {{"Empresa", Empresa}, {"Servicio", txtCodigo->text()}});
    });
    connect(cmdAgenciasTrafico, &QPushButton::clicked, this, [this, guardado] {
        if (guardado(QStringLiteral("Debe grabar el modelo antes de asignar comisiones")))
            AbrirOpcion("frmAgenciasTrafico",
                        {{"Empresa", txtEmpresa->text()}, {"Servicio", txtCodigo->text()}, {"Tipo", QStringLiteral("M")}});
    });
    connect(cmdConsultarCabecera, &QPushButton::clicked, this, [this] {
        // The header is looked up by service code, so the dialog is not opened without one.
        if (txtCodigo->text().trimmed().isEmpty()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún código de servicio seleccionado"));
            return;
        }
        // It may stay loaded and hidden with the header the save sends: the board unloads it.
        Ventana* cabecera = RegistroVentanas::Instancia("frmModelosPasajeroIntCab");
        // The instance outlives the click, so its values are set again at each opening; otherwise
        // it would keep those of the previous one. It belongs to the registry and is not destroyed
        // here.
        cabecera->Fijar("Empresa", Empresa.trimmed())
            .Fijar("Servicio", txtCodigo->text().trimmed())
            .Fijar("TipoOperacion", TipoOperacion);
        Plataforma::MostrarModal(cabecera);
    });
    // The one option that passes true for design, so the dialog's own preparation decides whether
    // it appears.
    connect(cmdTopeReservas, &QPushButton::clicked, this, [this] {
        AbrirOpcion("frmServiciosTopeReservas",
                    {{"Llamada", QStringLiteral("M")},
                     {"Empresa", Empresa},
                     {"Servicio", txtCodigo->text().trimmed()},
                     {"HoraServicio", fpHora->Value()},
                     {"Plano", FuncionesVarias::ComboObtenerCodigo(cmbPlanoMicro)}},
                    true);
    });
    connect(CmdTiposViandas, &QPushButton::clicked, this, [this] {
        AbrirOpcion("frmAsignacionViandas", {{"ViandasPorModelo", true},
                                             {"Empresa", Empresa},
                                             {"ModeloId", ModeloId},
                                             {"CodigoOper", txtCodigo->text()},
                                             {"Fecha", fpHora->Value()},
                                             {"PlanoCodigo", cmbPlanoMicro->currentText().left(2)},
                                             {"Empresa", txtEmpresa->text()}});
    });
    connect(cmdVerPlano, &QPushButton::clicked, this, [this] {
        if (cmbPlanoMicro->currentText().left(3).trimmed().isEmpty()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un Plano de micro"));
            return;
        }
        // The code is the first three characters of the combo's text, passed untrimmed: "07 Cama"
        // hands over "07" and a space. Only the check above trims.
        AbrirOpcion("frmPlanoMicroConsultar2", {{"Empresa", Empresa.trimmed()}, {"Codigo", cmbPlanoMicro->currentText().left(3)}});
    });
    connect(cmdConsultaInformacionPlantilla, &QPushButton::clicked, this, [this] {
        if (cmbInfoPlantillas->currentText().trimmed().isEmpty()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna característica seleccionada"));
            return;
        }
        // The check looks at the combo's text, but the dialog receives just the code taken from
        // it.
        AbrirOpcion("frmConsultaInfoPlantillas", {{"Empresa", Empresa.trimmed()},
                                                  {"CodigoPlantilla", FuncionesVarias::ComboObtenerCodigo(cmbInfoPlantillas)},
                                                  {"Aplicacion", 1}});
    });
    connect(cmdConsultarPlantilla, &QPushButton::clicked, this, [this] {
        if (cmbPlantillas->currentText().trimmed().isEmpty()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna plantilla seleccionada"));
            return;
        }
        AbrirOpcion("frmReintegrosPlantillasABM",
                    {{"Empresa", Empresa}, {"Codigo", FuncionesVarias::ComboObtenerCodigo(cmbPlantillas)}, {"TipoOperacion", 2}});
    });
    connect(cmdHistorial, &QPushButton::clicked, this, [this] {
        FuncionesVariasAuditoria::MostrarAuditoriaCambios(
            Llamada(QStringLiteral("Modelos_Audit_Consultar")).Texto(Empresa).Texto(Codigo), QStringLiteral("Modelos"));
    });
    connect(cmdAsignarVuelta, &QPushButton::clicked, this, &frmModelosABM4::AsignarVuelta);
    connect(cmdPreVincular, &QPushButton::clicked, this, &frmModelosABM4::PreVincular);
}

// A model cannot be both pre-linked and paired with a return, so the pre-link is checked first.
// The dialog then works on the editor's route and times and leaves its result in the editor's
// members, from which the fields are refreshed.
void frmModelosABM4::AsignarVuelta()
{
    namespace I = frmModelosABM4_OpcionesInterno;
    ClsAplicacion* app = Aplicacion();
    const QString codigo = txtCodigo->text().trimmed();
    // The older generations know nothing of pre-links.
    if (Generacion.CamposActuales
        && app->ConsultarSQL(Llamada(QStringLiteral("Modelos_PreVincular_ValidaExiste")).Texto(Empresa).Texto(codigo))
        && app->Campo(QStringLiteral("ExisteEnPreVinculacion")).trimmed() == QLatin1String("1")) {
        const QString modelo1 = app->Campo(QStringLiteral("Modelo1")).trimmed();
        // The pre-link may hold this model on either side, and the message has to name the other
        // one. For AB01 linked with AB02, opening AB01 names AB02, and opening AB02 names AB01.
        const QString otro = modelo1 == codigo ? app->Campo(QStringLiteral("Modelo2")).trimmed() : modelo1;
        FuncionesVarias::MostrarMensaje(QStringLiteral("No es posible asignar un modelo Vuelta.\r\nEl modelo esta Pre-Vinculado a ")
                                        + otro);
        return;
    }
    // An unticked chkIda with a code in the field means this model is itself the return of
    // another; the pairing is not changed from this side.
    if (!chkIda->isChecked() && !fpVueltaCodigo->text().trimmed().isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("El modelo es la vuelta de ") + fpVueltaCodigo->text(), vb::vbExclamation);
        return;
    }
    std::unique_ptr<Ventana> ventana = RegistroVentanas::Crear("frmModelosAsignarVuelta", this);
    // Origin and destination are the Loc of the first and last rows of the route; with an empty
    // route both are empty.
    ventana->Fijar("Empresa", txtEmpresa->text())
        .Fijar("Modelo", txtCodigo->text())
        .Fijar("Hora", fpHora->Value())
        .Fijar("Recorrido", cmbRecorrido->currentText())
        .Fijar("Origen", I::Celda(grdRecorrido, "Loc", 1))
        .Fijar("Destino", I::Celda(grdRecorrido, "Loc", grdRecorrido->MaxRows()))
        .Fijar("ModificandoModelo", true);
    // The stops go in route order, one call each, before the dialog is shown. The method is found
    // by name at run time, so renaming it or changing its three QString parameters still compiles,
    // but the stops no longer arrive.
    for (int f = 1; f <= grdRecorrido->MaxRows(); ++f)
        QMetaObject::invokeMethod(ventana.get(), "RecorridoAgregarParada", Q_ARG(QString, I::Celda(grdRecorrido, "Parada", f)),
                                  Q_ARG(QString, I::Celda(grdRecorrido, "Llega", f)),
                                  Q_ARG(QString, I::Celda(grdRecorrido, "Sale", f)));
    // Gives the dialog the present pairing, so it starts from what the editor shows.
    ventana->Fijar("ModeloVueltaCodigo", fpVueltaCodigo->text()).Fijar("ModeloVueltaHora", fpVueltaHora->Value());
    Plataforma::MostrarModal(ventana.get());
    // The dialog is destroyed before the members are read, so whatever it writes up to its end is
    // included.
    ventana.reset();
    // The dialog wrote the pairing back into the properties.
    fpVueltaCodigo->setText(m_vueltaCodigo);
    // A return code makes its time visible. Without one, the time is hidden only in the generation
    // with monthly calendars; the yearly one leaves the field as it is.
    if (!m_vueltaCodigo.trimmed().isEmpty()) {
        fpVueltaHora->SetValue(VueltaHora);
        fpVueltaHora->setVisible(true);
    } else if (Generacion.Calendario == GeneracionModelo::Dias::PorMes) {
        // The first editor hides the return's time with the return.
        fpVueltaHora->hide();
    }
    // The box is only ever ticked here; when Ida is false it keeps its state.
    if (Ida)
        chkIda->setChecked(true);
}

// The counterpart of AsignarVuelta's check: a model with a pairing, on either side of it, is
// refused, and so is one put on sale automatically. Otherwise the dialog opens on the first model
// of the link, which need not be the model being edited.
void frmModelosABM4::PreVincular()
{
    namespace I = frmModelosABM4_OpcionesInterno;
    if (!m_vueltaCodigo.trimmed().isEmpty()) {
        // The wording depends on chkIda, because a return has to be released from its outward
        // model and not from here.
        FuncionesVarias::MostrarMensaje(
            chkIda->isChecked()
                ? QStringLiteral("No es posible definir una Pre-Vinculación, el modelo tiene asignado una Vuelta (") + m_vueltaCodigo
                      + QStringLiteral(")\r\nDebe desasignar la Vuelta para poder generar la Pre-Vinculación.")
                : QStringLiteral("No es posible definir una Pre-Vinculación, el modelo es vuelta de ") + m_vueltaCodigo
                      + QStringLiteral("\r\nDebe desasignar la Vuelta en el modelo Ida para poder generar la Pre-Vinculación."));
        return;
    }
    if (chkPVAutomatica->isChecked()) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("No es posible Pre-Vincular modelos habilitados para la puesta a la venta automática."));
        return;
    }
    ClsAplicacion* app = Aplicacion();
    const QString codigo = txtCodigo->text().trimmed();
    // Starting values for a new link: this model is the first one, with its seat map, its time and
    // the Loc of its first route row.
    QString empresa1 = Empresa, distribucion1 = FuncionesVarias::ComboObtenerCodigo(cmbPlanoMicro), modelo1 = codigo;
    QString hora1 = fpHora->Value(), parada1 = I::Celda(grdRecorrido, "Loc", 1);
    if (app->ConsultarSQL(Llamada(QStringLiteral("Modelos_PreVincular_ValidaExiste")).Texto(Empresa).Texto(codigo))
        && app->Campo(QStringLiteral("ExisteEnPreVinculacion")).trimmed() == QLatin1String("1")) {
        // If the link has this model second, the user is told and the dialog still opens. With
        // AB01 and AB02 linked, opening it from AB02 warns and then shows AB01 as the first model.
        if (app->Campo(QStringLiteral("Modelo1")).trimmed() != codigo)
            FuncionesVarias::MostrarMensaje(QStringLiteral("ATENCIÓN: El Modelo existe en una Pre-Vinculación."));
        // An existing link replaces all five starting values together, so the dialog never mixes
        // the stored first model with data of the one in the editor.
        empresa1 = app->Campo(QStringLiteral("Empresa1"));
        modelo1 = app->Campo(QStringLiteral("Modelo1"));
        hora1 = app->Campo(QStringLiteral("ModeloHora1"));
        distribucion1 = app->Campo(QStringLiteral("Distribucion1"));
        parada1 = app->Campo(QStringLiteral("Modelo1ParadaDesde"));
    }
    // The time may come from the editor or from the stored link; both pass through HoraComoFecha,
    // so a text that does not fit HH:mm reaches the dialog as midnight.
    AbrirOpcion("frmModelosPreVincular", {{"Empresa1", empresa1},
                                          {"Distribucion1", distribucion1},
                                          {"Modelo1", modelo1},
                                          {"HoraModelo1", I::HoraComoFecha(hora1)},
                                          {"Modelo1ParadaDesde", parada1}});
}
