/*
 * Lists the shift templates for the chosen company and office and opens the windows that work on
 * the selected one. The shared list base handles the buttons, the grid and the voiding; this class
 * supplies the columns, the query and the data passed on. Loading prepares the grid and the filter
 * before the first search, which depends on both. A child window receives its data from the
 * selected row, is shown modally and is unloaded only after its results have been read.
 */
#include "frmPlantillasGuardias.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "FiltroGuardias.h"
#include "ListaGuardias.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "crew/guard_shifts/frmGenerarGuardias.h"
#include "crew/guard_shifts/frmPlantillasGuardiasABM.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

// The base finds the id and the voided mark through the column numbers given here, and voids
// through the named procedure.
frmPlantillasGuardias::frmPlantillasGuardias(QWidget* padre)
    : ListaGuardias(padre, QStringLiteral("Plantillas de Guardias"),
                    {.ColId = ColId, .ColAnulado = ColAnulado, .Nombre = QStringLiteral("plantilla"),
                     .Anular = QStringLiteral("Guardias_Plantillas_Anular"),
                     .SinFilas = QStringLiteral("No hay plantillas disponibles.")})
{
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    griPlantillas = CrearGrilla("griPlantillas");
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("&Anular"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdGenerarGuardias = Control<QPushButton>("cmdGenerarGuardias", QStringLiteral("Gener. &Guardias"));
    cmdGenerarGuardias->setToolTip(QStringLiteral("Generar Guardias"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));

    // With no company chosen the rows on screen would belong to the previous one, so they are
    // removed.
    connect(Filtro, &FiltroGuardias::EmpresaVaciada, this, &frmPlantillasGuardias::VaciarLista);
    UnirLista({cmdAgregar, cmdModificar, cmdAnular, cmdConsultar, cmdGenerarGuardias});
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

    connect(cmdGenerarGuardias, &QPushButton::clicked, this, &frmPlantillasGuardias::Generar);
}

frmPlantillasGuardias::~frmPlantillasGuardias() = default;

// The order matters: the filter must be started before Buscar reads the company and office from
// it, and the columns must exist before rows are put in them.
bool frmPlantillasGuardias::Form_Load()
{
    PrepararLista();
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
    // Pairs each switch of the design procedure with the button it governs.
    AplicarDiseno(QStringLiteral("frmPlantillasGuardias_Design"),
                  {{"PermiteConsultar", cmdConsultar}, {"PermiteGenerarGuardias", cmdGenerarGuardias}});
    return true;
}

void frmPlantillasGuardias::PrepararGrilla()
{
    // The titles follow the Columna enum position by position, so Anulado, the eighth, is
    // ColAnulado. The four columns in the first list after them are those of width 0: they carry
    // data for the other windows. A new column has to be added to the enum, here and in Buscar.
    PrepararColumnas(13, 0,
                     {{"Emp", 4}, {"O.Trf.", 4}, {"Id", 0}, {"Codigo", 6}, {"Descripcion", 31}, {"Desde", 6}, {"Hasta", 6},
                      {"Anulado", 7}, {"AltaUsuario", 8}, {"AltaFecha", 12}, {"SeGeneraronGuardias", 0},
                      {"EmpresaDescCorta", 0}, {"AgenciaDescCorta", 0}},
                     {ColId, ColSeGeneraron, ColEmpresaDesc, ColAgenciaDesc},
                     {ColEmp, ColOfiTrafico, ColCodigo, ColDesde, ColHasta, ColAnulado, ColAltaUsuario, ColAltaFecha});
}

// The search text goes too, so that it does not carry over to the next list.
void frmPlantillasGuardias::VaciarLista()
{
    griPlantillas->SetMaxRows(0);
    Lista->Buscador().SetTextoBusqueda(QString());
}

// Besides the filter, the query receives the user's own Legajo and Empresa.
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
    // These field names run in the same order as the grid's columns; moving one would put its data
    // under another title and mislead every Dato call.
    Llenar(hay,
           {"Emp", "O.Trf.", "HD_id", "Codigo", "Descripcion", "Desde", "Hasta", "CB_Anulado", "AltaUsuario", "AltaFecha",
            "HD_SeGeneraronGuardias", "HD_EmpresaDescCorta", "HD_AgenciaDescCorta"},
           ColAltaUsuario);
}

void frmPlantillasGuardias::AbrirEditor(int tipoOperacion)
{
    // Adding needs no selected row. The flag passed is true to modify, as in Generar, and false to
    // consult.
    if (tipoOperacion > 0 && !ValidarFila(tipoOperacion == 1))
        return;
    // All the properties are set before the editor is shown, because it reads them when it loads
    // its data.
    frmPlantillasGuardiasABM* editor = Ventana::Instancia<frmPlantillasGuardiasABM>();
    editor->TipoOperacion = tipoOperacion;
    editor->PermiteCambiarOfiTrafico = PermiteCambiarOfiTrafico();
    if (tipoOperacion == 0) {
        // A new template starts with the company and office of the filter.
        editor->OficinaDeTrafico = Filtro->Oficina();
        editor->Empresa = cboEmpresa->currentText();
    } else {
        editor->PlantillaID = Dato(ColId).trimmed().toInt();
        editor->Empresa = Dato(ColEmp);
        // When the user may not change the office, it comes from the filter's label instead of the
        // row.
        editor->OficinaDeTrafico = PermiteCambiarOfiTrafico() ? Dato(ColOfiTrafico) : lblOfiTrafico->text();
        editor->Codigo = Dato(ColCodigo);
        editor->Descripcion = Dato(ColDescripcion);
        editor->HoraDesde = Dato(ColDesde);
        editor->HoraHasta = Dato(ColHasta);
        // An empty or non-numeric text converts to 0 and so counts as not generated.
        editor->SeGeneraronGuardias = Dato(ColSeGeneraron).trimmed().toInt() != 0;
    }
    Plataforma::MostrarModal(editor);
    editor->Descargar();
    // Consulting changes nothing, so the list is read again only after adding or modifying, even
    // if the editor was cancelled.
    if (tipoOperacion != 2)
        Releer();
}

// Unlike the editor, this window gets the company and office as code and name in one text: code 1
// and name Norte become "1 Norte".
void frmPlantillasGuardias::Generar()
{
    if (!ValidarFila(true))
        return;
    frmGenerarGuardias* generar = Ventana::Instancia<frmGenerarGuardias>();
    generar->PlantillaID = Dato(ColId).trimmed().toInt();
    generar->Empresa = Dato(ColEmp).trimmed() + QLatin1Char(' ') + Dato(ColEmpresaDesc);
    generar->OficinaDeTrafico = Dato(ColOfiTrafico).trimmed() + QLatin1Char(' ') + Dato(ColAgenciaDesc);
    generar->Codigo = Dato(ColCodigo);
    generar->Descripcion = Dato(ColDescripcion);
    generar->HoraDesde = Dato(ColDesde);
    generar->HoraHasta = Dato(ColHasta);
    Plataforma::MostrarModal(generar);
    // Has to be read before the window is unloaded. Days are appended to those of earlier
    // generations, so a day generated from two templates appears twice.
    GuardiasGeneradas += generar->FechasGeneradas;
    generar->Descargar();
}

ZOLM_VENTANA(frmPlantillasGuardias)

#include "moc_frmPlantillasGuardias.cpp"
