#include "frmPlantillasGuardias.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "FiltroGuardias.h"
#include "ListaGuardias.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "crew/guardias/frmGenerarGuardias.h"
#include "crew/guardias/frmPlantillasGuardiasABM.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmPlantillasGuardias::frmPlantillasGuardias(QWidget* padre)
    : Ventana(padre, QStringLiteral("Plantillas de Guardias"), QString())
{
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setMinimumContentsLength(22);
    chkTodasEmpresas = Control<QCheckBox>("chkTodasEmpresas", QStringLiteral("&Todas"));
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    cboOfiTrafico = Control<CuadroCombo>("cboOfiTrafico");
    cboOfiTrafico->setMinimumContentsLength(22);
    lblOfiTrafico = Control<QLabel>("lblOfiTrafico");
    lblOfiTrafico->setMinimumWidth(160);
    chkTodasAgencias = Control<QCheckBox>("chkTodasAgencias", QStringLiteral("T&odas"));
    cmdSeleccionarOficinaTrafico = Control<QPushButton>("cmdSeleccionarOficinaTrafico");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    griPlantillas = Control<vaSpread>("griPlantillas");
    griPlantillas->SetOperationMode(ModoOperacion::Fila);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("&Anular"));
    cmdAnular->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdGenerarGuardias = Control<QPushButton>("cmdGenerarGuardias", QStringLiteral("Gener. &Guardias"));
    cmdGenerarGuardias->setToolTip(QStringLiteral("Generar Guardias"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));

    Filtro = new FiltroGuardias(this, {cboEmpresa, chkTodasEmpresas, cmdSeleccionarEmpresa, cboOfiTrafico, chkTodasAgencias,
                                       cmdSeleccionarOficinaTrafico, lblOfiTrafico, QStringLiteral("Plantillas de Guardias")});
    connect(Filtro, &FiltroGuardias::EmpresaVaciada, this, &frmPlantillasGuardias::VaciarLista);
    Lista = new ListaCatalogo(this, {.Grilla = griPlantillas,
                                     .Busqueda = lblBusqueda,
                                     .Comandos = {cmdAgregar, cmdModificar, cmdAnular, cmdConsultar, cmdGenerarGuardias},
                                     .Volver = cmdCancelar});
    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Campos({
                           {"&Empresa", F::Fila({F::Control(cboEmpresa).Estira(1), cmdSeleccionarEmpresa, chkTodasEmpresas})},
                           {"O&ficina de Trafico",
                            F::Fila({F::Control(cboOfiTrafico).Estira(1), lblOfiTrafico, cmdSeleccionarOficinaTrafico,
                                     chkTodasAgencias, F::Estirar(), cmdBuscar})},
                       }),
                       Lista->Capa().Estira(1),
                   }));
    resize(980, 560);

    connect(griPlantillas, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            ActualizarBotonAnular(nuevaFila);
    });
    connect(griPlantillas, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila > 0 && cmdConsultar->isEnabled())
            AbrirEditor(2);
    });
    Lista->DespuesDeBuscar([this] { ActualizarBotonAnular(0); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmPlantillasGuardias::Buscar);
    connect(cmdAgregar, &QPushButton::clicked, this, [this] { AbrirEditor(0); });
    connect(cmdModificar, &QPushButton::clicked, this, [this] { AbrirEditor(1); });
    connect(cmdConsultar, &QPushButton::clicked, this, [this] { AbrirEditor(2); });
    connect(cmdAnular, &QPushButton::clicked, this, &frmPlantillasGuardias::Anular);
    connect(cmdGenerarGuardias, &QPushButton::clicked, this, &frmPlantillasGuardias::Generar);
}

frmPlantillasGuardias::~frmPlantillasGuardias() = default;

bool frmPlantillasGuardias::Form_Load()
{
    Lista->PrepararBusqueda(1);
    Filtro->PermitirCambiarOficina(false);
    Design();
    Filtro->Iniciar();
    PrepararGrilla();
    Buscar();
    return true;
}

bool frmPlantillasGuardias::Design()
{
    if (m_disenioAplicado)
        return true;
    m_disenioAplicado = true;
    ClsAplicacion& app = *Aplicacion();
    {
        // As on the board: the combo's office query waits for Iniciar.
        const QSignalBlocker silencio(cboEmpresa);
        app.CargarControlesMR(this, Llamada(QStringLiteral("frmPlantillasGuardias_Design")).Texto(app.Empresa).Texto(app.Legajo),
                              false);
    }
    const auto siguiente = [&app](const char* columna, bool* valor) { return ListaGuardias::SiguientePermiso(app, columna, valor); };
    bool v = false;
    if (siguiente("PermiteCambiarOfiTrafico", &v)) {
        Filtro->PermitirCambiarOficina(v);
        if (siguiente("PermiteModificar", &v)) {
            for (QPushButton* b : {cmdAgregar, cmdModificar, cmdAnular})
                b->setEnabled(v);
            if (siguiente("PermiteConsultar", &v)) {
                cmdConsultar->setEnabled(v);
                if (siguiente("PermiteGenerarGuardias", &v))
                    cmdGenerarGuardias->setEnabled(v);
            }
        }
    }
    while (app.HayMasResultados()) {
    }
    return true;
}

bool frmPlantillasGuardias::PermiteCambiarOfiTrafico() const { return Filtro->PermiteCambiarOficina(); }

void frmPlantillasGuardias::PrepararGrilla()
{
    vaSpread* g = griPlantillas;
    g->SetMaxCols(13);
    g->SetMaxRows(0);
    ListaGuardias::PrepararGrilla(g,
                                  {{"Emp", 4}, {"O.Trf.", 4}, {"Id", 0}, {"Codigo", 6}, {"Descripcion", 31}, {"Desde", 6},
                                   {"Hasta", 6}, {"Anulado", 7}, {"AltaUsuario", 8}, {"AltaFecha", 12},
                                   {"SeGeneraronGuardias", 0}, {"EmpresaDescCorta", 0}, {"AgenciaDescCorta", 0}},
                                  {ColId, ColSeGeneraron, ColEmpresaDesc, ColAgenciaDesc}, ColAnulado,
                                  {ColEmp, ColOfiTrafico, ColCodigo, ColDesde, ColHasta, ColAnulado, ColAltaUsuario, ColAltaFecha});
}

void frmPlantillasGuardias::VaciarLista()
{
    griPlantillas->SetMaxRows(0);
    Lista->Buscador().SetTextoBusqueda(QString());
}

void frmPlantillasGuardias::Buscar()
{
    ClsAplicacion& app = *Aplicacion();
    const bool hay = app.ConsultarSQLMR(true,
                                        Llamada(QStringLiteral("Guardias_Plantillas_Grilla"))
                                            .Texto(cboEmpresa->currentText())
                                            .Texto(Filtro->Oficina())
                                            .Texto(app.Legajo)
                                            .Texto(app.Empresa),
                                        false);
    ListaGuardias::Llenar(app, hay, griPlantillas,
                          {"Emp", "O.Trf.", "HD_id", "Codigo", "Descripcion", "Desde", "Hasta", "CB_Anulado", "AltaUsuario",
                           "AltaFecha", "HD_SeGeneraronGuardias", "HD_EmpresaDescCorta", "HD_AgenciaDescCorta"},
                          ColAltaUsuario, Lista->Buscador());
    ActualizarBotonAnular(1);
}

QString frmPlantillasGuardias::Dato(int columna) const { return ListaGuardias::Dato(griPlantillas, columna); }

void frmPlantillasGuardias::ActualizarBotonAnular(int fila)
{
    ListaGuardias::ActualizarBotonAnular(griPlantillas, cmdAnular, ColAnulado, fila);
}

bool frmPlantillasGuardias::ValidarFila()
{
    if (griPlantillas->MaxRows() < 1 || !Lista->HayFilaVisible() || griPlantillas->ActiveRow() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return false;
    }
    return true;
}

void frmPlantillasGuardias::AbrirEditor(int tipoOperacion)
{
    if (tipoOperacion > 0 && !ValidarFila())
        return;
    if (tipoOperacion == 1 && Dato(ColAnulado).trimmed() == QLatin1String("1")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La plantilla se encuentra Anulada."));
        return;
    }
    frmPlantillasGuardiasABM* editor = Ventana::Instancia<frmPlantillasGuardiasABM>();
    editor->TipoOperacion = tipoOperacion;
    editor->PermiteCambiarOfiTrafico = PermiteCambiarOfiTrafico();
    if (tipoOperacion == 0) {
        editor->OficinaDeTrafico = Filtro->Oficina();
        editor->Empresa = cboEmpresa->currentText();
    } else {
        editor->PlantillaID = Dato(ColId).trimmed().toInt();
        editor->Empresa = Dato(ColEmp);
        editor->OficinaDeTrafico = PermiteCambiarOfiTrafico() ? Dato(ColOfiTrafico) : lblOfiTrafico->text();
        editor->Codigo = Dato(ColCodigo);
        editor->Descripcion = Dato(ColDescripcion);
        editor->HoraDesde = Dato(ColDesde);
        editor->HoraHasta = Dato(ColHasta);
        editor->SeGeneraronGuardias = Dato(ColSeGeneraron).trimmed().toInt() != 0;
    }
    Plataforma::MostrarModal(editor);
    editor->Descargar();
    if (tipoOperacion != 2)
        Buscar();
}

void frmPlantillasGuardias::Anular()
{
    if (griPlantillas->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay plantillas disponibles."));
        return;
    }
    const QString id = Dato(ColId).trimmed();
    const QString anulado = Dato(ColAnulado).trimmed();
    if (!ListaGuardias::Anular(this, *Aplicacion(), QStringLiteral("Guardias_Plantillas_Anular"), QStringLiteral("plantilla"), id,
                               anulado))
        return;
    Buscar();
    ActualizarBotonAnular(0);
}

void frmPlantillasGuardias::Generar()
{
    if (!ValidarFila())
        return;
    if (Dato(ColAnulado).trimmed() == QLatin1String("1")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La plantilla se encuentra Anulada."));
        return;
    }
    frmGenerarGuardias* generar = Ventana::Instancia<frmGenerarGuardias>();
    generar->PlantillaID = Dato(ColId).trimmed().toInt();
    generar->Empresa = Dato(ColEmp).trimmed() + QLatin1Char(' ') + Dato(ColEmpresaDesc);
    generar->OficinaDeTrafico = Dato(ColOfiTrafico).trimmed() + QLatin1Char(' ') + Dato(ColAgenciaDesc);
    generar->Codigo = Dato(ColCodigo);
    generar->Descripcion = Dato(ColDescripcion);
    generar->HoraDesde = Dato(ColDesde);
    generar->HoraHasta = Dato(ColHasta);
    Plataforma::MostrarModal(generar);
    generar->Descargar();
}

ZOLM_VENTANA(frmPlantillasGuardias)

#include "moc_frmPlantillasGuardias.cpp"
