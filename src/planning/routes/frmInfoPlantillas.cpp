/*
 * Lists the templates of the company in the combo and opens the dialogs that work on them. The
 * combo is the filter of the grid: choosing another company empties it, and Buscar fills it again.
 * The row methods take company and code from the chosen row, whereas a new template takes its
 * company from the combo. AbrirDialogo clears Exito, shows the dialog and reloads the grid if the
 * dialog has set it; AnularPlantilla sends its call directly and then reloads.
 */
#include "frmInfoPlantillas.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "CatalogosPlanificacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmInfoCaracteristica.h"
#include "frmInfoPlantillasABM.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmInfoPlantillas::frmInfoPlantillas(QWidget* padre) : Ventana(padre, QStringLiteral("Caracteristicas de servicios"))
{
    auto* fraBusqueda = Control<QGroupBox>("fraBusqueda");
    cmbEmpresas = Control<CuadroCombo>("cmbEmpresas");
    cmbEmpresas->setToolTip(QStringLiteral("CTRL-S para la selección de empresas"));
    cmbEmpresas->setMinimumContentsLength(24);
    cmdEmpresasSeleccionar = Control<QPushButton>("cmdEmpresasSeleccionar");
    cmdEmpresasSeleccionar->setToolTip(QStringLiteral("Selección de empresas(CTRL-S sobre el combo)"));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    grdPlantilla = Control<vaSpread>("grdPlantilla");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("An&ular"));
    cmdCaracteristicasABM = Control<QPushButton>("cmdCaracteristicasABM", QStringLiteral("Ca&racterísticas "));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    // Company and code together identify a template, and the calls that act on a row send both.
    Lista = new ListaCatalogo(this, {.Grilla = grdPlantilla,
                                     .Busqueda = lblBusqueda,
                                     .Comandos = {cmdAgregar, cmdModificar, cmdConsultar, cmdAnular, cmdCaracteristicasABM},
                                     .Anular = cmdAnular,
                                     .Volver = cmdVolver,
                                     .Clave = {QStringLiteral("Empresa"), QStringLiteral("Codigo")}});
    namespace F = Formulario;
    F::Poner(this, F::Columna({
        F::Marco(fraBusqueda, F::Fila({"&Empresa", cmbEmpresas, cmdEmpresasSeleccionar, F::Estirar(), cmdBuscar})),
        Lista->Capa().Estira(1),
    }));
    resize(960, 460);

    CatalogosPlanificacion::ConectarCombo(cmbEmpresas, cmdEmpresasSeleccionar, QStringLiteral("Empresa"),
                                          CatalogosPlanificacion::EnterCombo::BuscaTexto);
    // Emptying the grid keeps rows of the former company from staying under the new one. Index -1,
    // which means no item is selected, is let through without clearing.
    connect(cmbEmpresas, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0)
            grdPlantilla->SetMaxRows(0);
    });
    Lista->ConectarAnular([this](bool anular) { AnularPlantilla(anular); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmInfoPlantillas::CargarGrillaPlantillas);
    connect(cmdAgregar, &QPushButton::clicked, this, &frmInfoPlantillas::AgregarPlantilla);
    connect(cmdModificar, &QPushButton::clicked, this, &frmInfoPlantillas::ModificarPlantilla);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmInfoPlantillas::ConsultarPlantilla);
    // The characteristics list runs on its own: nothing is read back from it and the template grid
    // is not loaded again.
    connect(cmdCaracteristicasABM, &QPushButton::clicked, this, [this] {
        auto lista = std::make_unique<frmInfoCaracteristica>(this);
        Plataforma::MostrarModal(lista.get());
    });
    // The company chosen here is a search filter and not data to be saved, so the window takes no
    // part in the tracking of changes.
    NoSonCambios({this});
}

frmInfoPlantillas::~frmInfoPlantillas() = default;

// The grid stays empty on opening. The user's own company is proposed, and the search waits for
// Buscar.
bool frmInfoPlantillas::Form_Load()
{
    CargarComboEmpresas();
    Lista->PrepararBusqueda();
    return true;
}

void frmInfoPlantillas::CargarComboEmpresas()
{
    ClsAplicacion* app = Aplicacion();
    app->LimpiarBuffer();
    bool guardado = false;
    app->ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app->Empresa).Texto(app->Legajo),
                        cmbEmpresas, guardado);
    // The order matters: on an editable combo, index -1 also clears the text, so the user's
    // company has to be written afterwards.
    cmbEmpresas->setCurrentIndex(-1);
    cmbEmpresas->setEditText(app->Empresa);
    // Cleared here directly, because the handler of the combo ignores the index -1 set above.
    grdPlantilla->SetMaxRows(0);
}

// Returns true, after telling the user, when the caller has to stop. The test is for blank text;
// it does not look the company up.
bool frmInfoPlantillas::EmpresaVacia()
{
    if (!cmbEmpresas->currentText().trimmed().isEmpty())
        return false;
    Plataforma::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
    return true;
}

QString frmInfoPlantillas::Dato(const QString& columna, int fila) const
{
    return Lista->Dato(columna, fila);
}

// Also the reload after a save or a cancellation, so it uses the company in the combo at that
// moment.
void frmInfoPlantillas::CargarGrillaPlantillas()
{
    if (EmpresaVacia())
        return;
    // The first three characters of the combo text are the company code: "ABC Norte" sends "ABC",
    // and a shorter text is sent whole.
    CatalogosPlanificacion::CargarListaConAnulados(
        *Lista, Llamada(QStringLiteral("Servicios_Info_Plantillas_Grilla")).Texto(cmbEmpresas->currentText().left(3)));
}

// tipo is 0 to add, 1 to modify and 2 to consult. The company is passed in all three cases, the
// code only for an existing template.
void frmInfoPlantillas::AbrirDialogo(qint32 tipo, const QString& empresa, const QString& codigo)
{
    // Without this, a save in one dialog would still count as a save after the next one is
    // cancelled.
    Exito = false;
    auto dialogo = std::make_unique<frmInfoPlantillasABM>(this);
    dialogo->Empresa = empresa;
    if (tipo != 0)
        dialogo->Codigo = codigo;
    dialogo->TipoOperacion = tipo;
    Plataforma::MostrarModal(dialogo.get());
    dialogo.reset();
    // Consulting changes nothing, so it never reloads, whatever Exito holds.
    if (tipo != 2 && Exito)
        Lista->Recargar([this] { CargarGrillaPlantillas(); });
}

void frmInfoPlantillas::AgregarPlantilla()
{
    // There is no row to take the company from, so the new template gets the three-character code
    // from the combo.
    if (!EmpresaVacia())
        AbrirDialogo(0, cmbEmpresas->currentText().left(3), QString());
}

void frmInfoPlantillas::ModificarPlantilla()
{
    // The row carries its own company, but the reload after a save filters by the combo, which
    // therefore has to be filled.
    if (EmpresaVacia())
        return;
    const int fila = Lista->FilaElegida();
    if (fila < 1) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna plantilla seleccionada"));
        return;
    }
    // A cancelled template has to be activated again before it can be modified.
    if (Dato(QStringLiteral("Anulado"), fila).trimmed() == QLatin1String("1")) {
        Plataforma::MostrarMensaje(QStringLiteral("No puede modificar una Planilla anulada"));
        return;
    }
    // Both parts of the key come from the row, so the dialog opens the template the user sees even
    // if the combo text was edited since the search.
    AbrirDialogo(1, Dato(QStringLiteral("Empresa"), fila), Dato(QStringLiteral("Codigo"), fila));
}

void frmInfoPlantillas::ConsultarPlantilla()
{
    if (EmpresaVacia())
        return;
    const int fila = Lista->FilaElegida();
    if (fila < 1) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna Plantilla seleccionada"));
        return;
    }
    // No test of Anulado comes before this, as cancelled templates may be looked at.
    AbrirDialogo(2, Dato(QStringLiteral("Empresa"), fila), Dato(QStringLiteral("Codigo"), fila));
}

void frmInfoPlantillas::AnularPlantilla(bool anular)
{
    const int fila = Lista->FilaElegida();
    if (fila < 1) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna plantilla seleccionada"));
        return;
    }
    // The question depends on the direction, so anular is passed on. Without a yes nothing is
    // sent.
    if (!CatalogosPlanificacion::ConfirmarAnular(anular, QStringLiteral("plantilla")))
        return;
    // A refusal (another planner changed it meanwhile) is shown; the list then shows the row as it stands.
    RespuestaGrabacion::Grabar(*Aplicacion(), Llamada(QStringLiteral("Servicios_Info_Plantillas_Baja"))
                                                  .Texto(Dato(QStringLiteral("Empresa"), fila))
                                                  .Texto(Dato(QStringLiteral("Codigo"), fila))
                                                  .Texto(anular ? QStringLiteral("1") : QStringLiteral("0"))
                                                  .Texto(Aplicacion()->Usuario))
        .Informar(QStringLiteral("No se pudo cambiar la plantilla"));
    Lista->Recargar([this] { CargarGrillaPlantillas(); });
}

ZOLM_VENTANA(frmInfoPlantillas)

#include "moc_frmInfoPlantillas.cpp"
