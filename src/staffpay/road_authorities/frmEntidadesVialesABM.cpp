/*
 * Adds an assignment type to the code and description editor of EditorCodigo. Form_Load shows the
 * stored type and locks it on a modification, ValidarPropio demands a choice, and Grabar sends the
 * record in one call. The opener must set TipoOperacion, EntidadId and TipoAsignacion before the
 * load.
 */
#include "frmEntidadesVialesABM.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmEntidadesVialesABM::frmEntidadesVialesABM(QWidget* padre)
    : EditorCodigo(padre, QStringLiteral("Organismos Viales"),
                   Textos{.largoCodigo = 6,
                          .errorAlta = QStringLiteral("Error al Grabar el Organismo Vial."),
                          .existe = QStringLiteral("Ya existe un Organismo Vial con ese Código."),
                          .errorModificacion = QStringLiteral("Error al Grabar el Organismo Vial.")})
{
    auto* fraTipoAsignacion = Control<QGroupBox>("fraTipoAsignacion", QStringLiteral("Tipo Asignación"));
    optTipoAsignacion[0] = Control<QRadioButton>("optTipoAsignacion_0", QStringLiteral("A Servicio"), QString());
    optTipoAsignacion[1] = Control<QRadioButton>("optTipoAsignacion_1", QStringLiteral("A Unidad"), QString());
    // The same letters that Form_Load compares and Grabar sends, so the three places must agree.
    optTipoAsignacion[0]->setProperty("TagOpcion", QStringLiteral("S"));
    optTipoAsignacion[1]->setProperty("TagOpcion", QStringLiteral("U"));

    namespace F = Formulario;
    F::Poner(fraTipoAsignacion, F::Fila({optTipoAsignacion[0], optTipoAsignacion[1], F::Estirar()}));
    F::Poner(this, F::Columna({F::Campos({{"Código", txtCodigo, F::Estirar()}, {"Descripción", F::Control(txtDescripcion).Ocupa(2)}}),
                               fraTipoAsignacion, F::Botones({}, {cmdAceptar, cmdCancelar})}));
}

bool frmEntidadesVialesABM::Form_Load()
{
    // "S" ticks the first option and any other text, an empty one too, the second. On an add
    // nothing is ticked here, so the user has to choose.
    if (TipoOperacion == 1) {
        optTipoAsignacion[TipoAsignacion.trimmed() == QLatin1String("S") ? 0 : 1]->setChecked(true);
        optTipoAsignacion[0]->setEnabled(false);
        optTipoAsignacion[1]->setEnabled(false);
    }
    return EditorCodigo::Form_Load();
}

// Must pass before Grabar, which looks at the first option only and would send "U" with neither
// ticked.
bool frmEntidadesVialesABM::ValidarPropio()
{
    if (optTipoAsignacion[0]->isChecked() || optTipoAsignacion[1]->isChecked())
        return true;
    Plataforma::MsgBox(QStringLiteral("Debe seleccionar Tipo de Asignación"), vb::vbCritical, QStringLiteral("Atención"), this);
    optTipoAsignacion[0]->setFocus();
    return false;
}

// Hands back the procedure's return value as it comes. An add sends "A" with identifier "0"; a
// modification of EntidadId "12 " sends "M" with "12". The type goes in both cases, although a
// modification cannot change it.
int frmEntidadesVialesABM::Grabar(bool alta)
{
    ClsAplicacion& app = *Aplicacion();
    const QString tipo = optTipoAsignacion[0]->isChecked() ? QStringLiteral("S") : QStringLiteral("U");
    return app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Organismos_Viales_ABM"))
                               .Texto(alta ? QStringLiteral("A") : QStringLiteral("M"))
                               .Texto(alta ? QStringLiteral("0") : EntidadId.trimmed())
                               .Texto(txtCodigo->text())
                               .Texto(DescripcionAGrabar())
                               .Texto(tipo)
                               .Texto(app.Usuario));
}

ZOLM_VENTANA(frmEntidadesVialesABM)

#include "moc_frmEntidadesVialesABM.cpp"
