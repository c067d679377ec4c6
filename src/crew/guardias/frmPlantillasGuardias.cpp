#include "frmPlantillasGuardias.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "FiltroGuardias.h"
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
    const auto siguiente = [&app](const char* columna, bool* valor) {
        if (!app.HayMasResultados() || !app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            return false;
        *valor = app.Campo(QLatin1String(columna)).toDouble() > 0;
        return true;
    };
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
    const char* titulos[] = {"Emp", "O.Trf.", "Id", "Codigo", "Descripcion", "Desde", "Hasta", "Anulado", "AltaUsuario",
                             "AltaFecha", "SeGeneraronGuardias", "EmpresaDescCorta", "AgenciaDescCorta"};
    const double anchos[] = {4, 4, 0, 6, 31, 6, 6, 7, 8, 12, 0, 0, 0};
    for (int c = 1; c <= 13; ++c) {
        g->SetText(c, 0, QLatin1String(titulos[c - 1]));
        g->SetColWidth(c, anchos[c - 1] > 0 ? std::max(anchos[c - 1], g->MaxTextColWidth(c)) : 0);
    }
    for (int c : {ColId, ColSeGeneraron, ColEmpresaDesc, ColAgenciaDesc})
        g->SetColHidden(c, true);
    g->Celdas(ColAnulado, -1, ColAnulado, -1).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true).SetTypeCheckText(QString());
    for (int c : {ColEmp, ColOfiTrafico, ColCodigo, ColDesde, ColHasta, ColAnulado, ColAltaUsuario, ColAltaFecha})
        g->Celdas(c, -1, c, -1).SetTypeHAlign(AlineacionH::Centro);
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
    vaSpread* g = griPlantillas;
    g->SetReDraw(false);
    g->SetMaxRows(0);
    const char* columnas[] = {"Emp", "O.Trf.", "HD_id", "Codigo", "Descripcion", "Desde", "Hasta", "CB_Anulado",
                              "AltaUsuario", "AltaFecha", "HD_SeGeneraronGuardias", "HD_EmpresaDescCorta",
                              "HD_AgenciaDescCorta"};
    for (int fila = 1; hay && fila <= app.cantidad(); ++fila, app.MoveNext()) {
        g->SetMaxRows(fila);
        for (int c = 1; c <= 13; ++c) {
            const QString v = app.Campo(QLatin1String(columnas[c - 1]));
            g->SetText(c, fila, c == ColAltaUsuario ? v.trimmed() : v);
        }
    }
    g->SetReDraw(true);
    clsGrilla& buscador = Lista->Buscador();
    buscador.SetTextoBusqueda(QString());
    buscador.RealizarBusqueda();
    if (g->MaxRows() > 0) {
        g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetLock(true);
        g->SetActiveCell(1, 1);
    }
    ActualizarBotonAnular(1);
}

QString frmPlantillasGuardias::Dato(int columna) const
{
    const int fila = griPlantillas->ActiveRow();
    if (fila < 1 || fila > griPlantillas->MaxRows())
        return QString();
    return griPlantillas->GetText(columna, fila);
}

void frmPlantillasGuardias::ActualizarBotonAnular(int fila)
{
    if (griPlantillas->MaxRows() < 1)
        return;
    const int f = fila > 0 ? fila : griPlantillas->ActiveRow();
    const bool activa = griPlantillas->GetText(ColAnulado, f).trimmed() == QLatin1String("0");
    cmdAnular->setText(activa ? QStringLiteral("Anula&r") : QStringLiteral("Activa&r"));
    cmdAnular->setIcon(QApplication::style()->standardIcon(activa ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogApplyButton));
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
    const QString verbo = anulado == QLatin1String("1") ? QStringLiteral("Activar") : QStringLiteral("Anular");
    if (Plataforma::MsgBox(QStringLiteral("¿Esta Seguro que desea ") + verbo + QStringLiteral(" la plantilla seleccionada?"),
                           vb::vbQuestion | vb::vbYesNo, QStringLiteral("Atención"), this)
        == vb::vbYes) {
        ClsAplicacion& app = *Aplicacion();
        const int retorno = app.EjecutarSQL(
            Llamada::ConRetorno(QStringLiteral("Guardias_Plantillas_Anular")).Texto(id).Texto(anulado).Texto(app.Usuario));
        if (retorno != 0) {
            Plataforma::MsgBox(QStringLiteral("Error al realizar la operación."), vb::vbInformation, QStringLiteral("Atención!"),
                               this);
            return;
        }
        Plataforma::MsgBox(anulado == QLatin1String("0") ? QStringLiteral("La plantilla se Anuló con Exito.")
                                                         : QStringLiteral("La plantilla se Activó con Exito."),
                           vb::vbInformation, QString(), this);
    }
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
