#include "frmControlesSalida_Editar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ControlesSalidaComun.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmControlesSalida_EditarInterno {

bool EsFecha(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid(); }
bool EsHora(const QString& texto) { return QTime::fromString(texto.trimmed(), QStringLiteral("HH:mm")).isValid(); }

} // namespace frmControlesSalida_EditarInterno
} // namespace

frmControlesSalida_Editar::frmControlesSalida_Editar(QWidget* padre)
    : Ventana(padre, QStringLiteral("Asignar/ Modificar Horas Sugeridas de Salida"))
{
    namespace F = Formulario;
    // A frame, not a window: its name is split so that no window is looked for by it.
    frmServicio = Control<QGroupBox>("frm" "Servicio", QStringLiteral("Servicio"));
    lblCodigo = Control<QLabel>("lblCodigo");
    lblFecha = Control<QLabel>("lblFecha");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    for (QLabel* l : {lblCodigo, lblFecha, lblEmpresa}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(110);
    }
    F::Marco(frmServicio, F::Fila({QStringLiteral("Código"), lblCodigo, QStringLiteral("Fecha"), lblFecha,
                                   QStringLiteral("Empresa"), lblEmpresa}));

    auto fecha = [this](const char* nombre) { return Control<fpDateTime>(nombre); };
    fpFechaTaller = fecha("fpFechaTaller");
    fpHoraTaller = fecha("fpHoraTaller");
    fpFechaSuministros = fecha("fpFechaSuministros");
    fpHoraSuministros = fecha("fpHoraSuministros");
    fpFechaLimpieza = fecha("fpFechaLimpieza");
    fpHoraLimpieza = fecha("fpHoraLimpieza");
    fpFechaPorteria = fecha("fpFechaPorteria");
    fpHoraPorteria = fecha("fpHoraPorteria");
    for (fpDateTime* f : {fpFechaTaller, fpFechaSuministros, fpFechaLimpieza, fpFechaPorteria})
        FuncionesVarias::ConfigurarFecha(f);
    for (fpDateTime* h : {fpHoraTaller, fpHoraSuministros, fpHoraLimpieza, fpHoraPorteria})
        h->SetFormato(QStringLiteral("HH:mm"));

    fmeChecks = Control<QGroupBox>("fmeChecks");
    chkConfirmadoTaller = Control<QCheckBox>("chkConfirmadoTaller", QStringLiteral("Confirmado"));
    chkConfirmadoSuministros = Control<QCheckBox>("chkConfirmadoSuministros", QStringLiteral("Confirmado"));
    chkConfirmadoLimpieza = Control<QCheckBox>("chkConfirmadoLimpieza", QStringLiteral("Confirmado"));
    chkConfirmadoPorteria = Control<QCheckBox>("chkConfirmadoPorteria", QStringLiteral("Confirmado"));
    F::Marco(fmeChecks, F::Columna({chkConfirmadoTaller, chkConfirmadoSuministros, chkConfirmadoLimpieza,
                                    chkConfirmadoPorteria}));

    cmdHistTA = Control<QPushButton>("cmdHistTA", QStringLiteral("..."));
    cmdHistTA->setToolTip(QStringLiteral("Historial de Horarios Sugeridos de Taller"));
    cmdHistSU = Control<QPushButton>("cmdHistSU", QStringLiteral("..."));
    cmdHistSU->setToolTip(QStringLiteral("Historial de Horarios Sugeridos de Suministros"));
    cmdHistLI = Control<QPushButton>("cmdHistLI", QStringLiteral("..."));
    cmdHistLI->setToolTip(QStringLiteral("Historial de Horarios Sugeridos de Limpieza"));
    cmdHistPO = Control<QPushButton>("cmdHistPO", QStringLiteral("..."));
    cmdHistPO->setToolTip(QStringLiteral("Historial de Horarios Sugeridos de Portería"));
    for (QPushButton* b : {cmdHistTA, cmdHistSU, cmdHistLI, cmdHistPO})
        b->setFixedWidth(30);

    B_Grabar = Control<QPushButton>("B_Grabar", QStringLiteral("&Aceptar"));
    B_Cancelar = Control<QPushButton>("B_Cancelar", QStringLiteral("&Cancelar"));

    F::Poner(this, F::Columna({frmServicio,
                               F::Fila({F::Campos({{QStringLiteral("Taller"), fpFechaTaller, fpHoraTaller, cmdHistTA},
                                                   {QStringLiteral("Suministros"), fpFechaSuministros, fpHoraSuministros,
                                                    cmdHistSU},
                                                   {QStringLiteral("Limpieza"), fpFechaLimpieza, fpHoraLimpieza, cmdHistLI},
                                                   {QStringLiteral("Portería"), fpFechaPorteria, fpHoraPorteria,
                                                    cmdHistPO}}),
                                        fmeChecks}),
                               F::Botones({}, {B_Grabar, B_Cancelar})})
                       .Margenes(8));

    connect(B_Grabar, &QPushButton::clicked, this, &frmControlesSalida_Editar::B_Grabar_Click);
    connect(B_Cancelar, &QPushButton::clicked, this, &frmControlesSalida_Editar::B_Cancelar_Click);
    connect(cmdHistTA, &QPushButton::clicked, this,
            [this] { Historial(TallerID, QStringLiteral("Horarios Sugeridos de Taller")); });
    connect(cmdHistPO, &QPushButton::clicked, this,
            [this] { Historial(PorteriaID, QStringLiteral("Horarios Sugeridos de Portería")); });
    connect(cmdHistLI, &QPushButton::clicked, this,
            [this] { Historial(LimpiezaID, QStringLiteral("Horarios Sugeridos de Limpieza")); });
    connect(cmdHistSU, &QPushButton::clicked, this,
            [this] { Historial(SuministrosID, QStringLiteral("Horarios Sugeridos de Suministros")); });
    Opciones.AlSalirConCambios = DeseaContinuar();
    VigilarCambios({this});
}

QList<frmControlesSalida_Editar::Area> frmControlesSalida_Editar::Areas()
{
    return {{"PO", &PorteriaID, &fechaPorteria, &horaPorteria, &confirmadoPorteria, fpFechaPorteria, fpHoraPorteria,
             chkConfirmadoPorteria, "Portería"},
            {"TA", &TallerID, &fechaTaller, &horaTaller, &confirmadoTaller, fpFechaTaller, fpHoraTaller,
             chkConfirmadoTaller, "Taller"},
            {"SU", &SuministrosID, &fechaSuministros, &horaSuministros, &confirmadoSuministros, fpFechaSuministros,
             fpHoraSuministros, chkConfirmadoSuministros, "Suministros"},
            {"LI", &LimpiezaID, &fechaLimpieza, &horaLimpieza, &confirmadoLimpieza, fpFechaLimpieza, fpHoraLimpieza,
             chkConfirmadoLimpieza, "Limpieza"}};
}

bool frmControlesSalida_Editar::Form_Load()
{
    namespace I = frmControlesSalida_EditarInterno;
    lblEmpresa->setText(Empresa);
    lblFecha->setText(Fecha);
    lblCodigo->setText(Servicio);
    for (const Area& a : Areas()) {
        a.campoFecha->SetValue(I::EsFecha(*a.fecha) ? a.fecha->trimmed() : Fecha.left(10));
        a.campoHora->SetValue(I::EsHora(*a.hora) ? a.hora->trimmed() : Fecha.right(5));
        a.casilla->setChecked(*a.confirmado);
        a.campoFecha->setEnabled(!*a.confirmado);
        a.campoHora->setEnabled(!*a.confirmado);
    }
    return true;
}

bool frmControlesSalida_Editar::SeEnvia(const Area& a) const
{
    return !a.casilla->isChecked() && (a.campoHora->Value() != *a.hora || a.campoFecha->Value() != *a.fecha);
}

void frmControlesSalida_Editar::B_Grabar_Click()
{
    ClsAplicacion* app = Aplicacion();
    // The changed areas go in one batch: a refused one stores none, and the
    // form stays as the user left it to try again or cancel.
    LoteLlamadas lote;
    for (const Area& a : Areas()) {
        if (!SeEnvia(a))
            continue;
        const QDateTime sugerida(a.campoFecha->Fecha(), a.campoHora->Hora().isValid() ? a.campoHora->Hora() : QTime(0, 0));
        lote << Llamada(QStringLiteral("ControlesSalida_Grabar"))
                    .Texto(*a.id)
                    .FechaHora(sugerida)
                    .Texto(CabeceraTrafico)
                    .Texto(QString::fromLatin1(a.codigo))
                    .Texto(ServicioID)
                    .Texto(app->Usuario);
    }
    if (!lote.Vacio()) {
        if (app->EjecutarSQL(lote) == -1)
            return;
        Plataforma::MsgBox(QStringLiteral("Los datos de grabaron exitosamente"), vb::vbInformation);
    }
    CambiosGuardados();
    close();
}

void frmControlesSalida_Editar::B_Cancelar_Click() { close(); }

void frmControlesSalida_Editar::Historial(const QString& id, const QString& titulo)
{
    FuncionesVariasAuditoria::MostrarAuditoriaCambios(
        Llamada(QStringLiteral("Servicios_ControlesdeSalida_Audit_Consultar")).Texto(id), titulo);
}

ZOLM_VENTANA(frmControlesSalida_Editar)

#include "moc_frmControlesSalida_Editar.cpp"
