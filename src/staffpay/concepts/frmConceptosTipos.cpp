#include "frmConceptosTipos.h"

#include <QPushButton>

#include "ConceptoTipo.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmConceptosTiposABM.h"
#include "frmConceptosTiposCopiar.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "ui/RegistroVentanas.h"

frmConceptosTipos::frmConceptosTipos(QWidget* padre)
    : ListaConceptos(padre, QStringLiteral("Tipos de Conceptos"),
                     {.Design = QStringLiteral("frmConceptosTipos_Design"),
                      .Grilla = QStringLiteral("Conceptos_Tipos_Grilla"),
                      .Anular = QStringLiteral("Conceptos_Tipo_Anular"),
                      .Anulado = QStringLiteral("El Tipo de concepto se encuentra Anulado."),
                      .Objeto = QStringLiteral("el Tipo de Concepto seleccionado"),
                      .Anulo = QStringLiteral("El Tipo de Concepto se Anuló con Exito."),
                      .Activo = QStringLiteral("El Tipo de Concepto se Activó con Exito."),
                      .Reporte = QStringLiteral("Conceptos_Tipos.rpt"),
                      .Anchos = {{QStringLiteral("Descripción"), 21}, {QStringLiteral("Desde"), 9}, {QStringLiteral("Hasta"), 9},
                                 {QStringLiteral("Anulado"), 7}, {QStringLiteral("Empresa"), 18},
                                 {QStringLiteral("PorKilometros"), 10}, {QStringLiteral("PorHoras"), 10}},
                      .Izquierda = {QStringLiteral("Empresa")},
                      .Centro = {QStringLiteral("Desde"), QStringLiteral("Hasta")},
                      .Ocultas = {QStringLiteral("Id"), QStringLiteral("BloqueaKms"), QStringLiteral("BloqueaHs"),
                                  QStringLiteral("BloqueaEmpresa")}})
{
    cmdCopiarConceptos = Control<QPushButton>("cmdCopiarConceptos", QStringLiteral("Copiar Concep."));
    cmdCopiarConceptos->setToolTip(QStringLiteral("Copiar Conceptos entre Empresas"));
    PonerFormulario({cmdAgregar, cmdModificar, cmdConsultar, cmdAnular, cmdImprimir, cmdCopiarConceptos});
    connect(cmdCopiarConceptos, &QPushButton::clicked, this, &frmConceptosTipos::CopiarConceptos);
}

void frmConceptosTipos::LeerPermisos()
{
    ClsAplicacion& app = *Aplicacion();
    if (!app.HayMasResultados() || !app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    const bool editar = app.Campo(QStringLiteral("PermiteEditarTiposConceptos")).toInt() > 0;
    for (QPushButton* b : {cmdAgregar, cmdAnular, cmdModificar})
        b->setEnabled(editar);
    if (!app.HayMasResultados() || !app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    cmdCopiarConceptos->setEnabled(app.Campo(QStringLiteral("PermiteCopiaDeConceptos")).toInt() > 0);
}

void frmConceptosTipos::AbrirEditor(int tipoOperacion)
{
    auto editor = std::make_unique<frmConceptosTiposABM>(this);
    editor->TipoOperacion = tipoOperacion;
    if (tipoOperacion == 0) {
        editor->Empresa = cboEmpresa->currentText();
    } else {
        const ConceptoTipo t = ConceptoTipo::DeFila([this](const QString& columna) { return Dato(columna); });
        editor->Id = t.ConceptoTipoID;
        editor->Empresa = t.Empresa;
        editor->Descripcion = t.Descripcion;
        editor->VigenciaDesde = t.VigenciaDesde;
        editor->VigenciaHasta = t.VigenciaHasta;
        editor->PorHoras = t.PorHoras;
        editor->PorKilometros = t.PorKilometros;
        if (tipoOperacion == 1) {
            editor->BloqueaKms = !t.BloqueaKms;
            editor->BloqueaHs = !t.BloqueaHs;
            editor->BloqueaEmpresa = !t.BloqueaEmpresa;
        } else {
            editor->Anulado = t.Anulado;
        }
    }
    Plataforma::MostrarModal(editor.get());
}

void frmConceptosTipos::CopiarConceptos()
{
    if (!cmdCopiarConceptos->isEnabled())
        return;
    auto copia = std::make_unique<frmConceptosTiposCopiar>(this);
    Plataforma::MostrarModal(copia.get());
    copia.reset();
    CargarLista();
    FormatearGrilla();
}

ZOLM_VENTANA(frmConceptosTipos)

#include "moc_frmConceptosTipos.cpp"
