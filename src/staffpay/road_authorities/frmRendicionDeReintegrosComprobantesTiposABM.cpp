/*
 * Edits the code and description of one receipt type; EditorCodigo supplies the fields, buttons
 * and messages, and this class adds the layout, the company in the title and the call that stores
 * the record.
 */
#include "frmRendicionDeReintegrosComprobantesTiposABM.h"

#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmRendicionDeReintegrosComprobantesTiposABM::frmRendicionDeReintegrosComprobantesTiposABM(QWidget* padre)
    : EditorCodigo(padre, QStringLiteral("Tipos de Comprobantes"),
                   Textos{.largoCodigo = 2,
                          .errorAlta = QStringLiteral("Error al Grabar el Comprobante."),
                          .existe = QStringLiteral("Ya existe un Comprobante con ese Código."),
                          .errorModificacion = QStringLiteral("Error al Modificar el Comprobante.")})
{
    Opciones.Centrar = false;
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Campos({{"Código", txtCodigo, F::Estirar()}, {"Descripción", F::Control(txtDescripcion).Ocupa(2)}}),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));
}

bool frmRendicionDeReintegrosComprobantesTiposABM::Form_Load()
{
    // Needs Empresa to be set already; the result of the base load is passed on unchanged.
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    return EditorCodigo::Form_Load();
}

int frmRendicionDeReintegrosComprobantesTiposABM::Grabar(bool alta)
{
    ClsAplicacion& app = *Aplicacion();
    // One procedure serves both cases, told apart by the first argument. A new record sends "A"
    // with id "0", whatever ComprobanteId holds; changing id " 15 " sends "M" with "15". The
    // argument order is fixed by the procedure.
    return app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Personal_Rendicion_Comprobantes_Tipos_ABM"))
                               .Texto(alta ? QStringLiteral("A") : QStringLiteral("M"))
                               .Texto(alta ? QStringLiteral("0") : ComprobanteId.trimmed())
                               .Texto(Empresa)
                               .Texto(txtCodigo->text())
                               .Texto(DescripcionAGrabar())
                               .Texto(app.Usuario));
}

ZOLM_VENTANA(frmRendicionDeReintegrosComprobantesTiposABM)

#include "moc_frmRendicionDeReintegrosComprobantesTiposABM.cpp"
