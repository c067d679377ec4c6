/*
 * Edits one line of a company, its code and description, in add, change or view mode. The caller
 * sets Empresa, TipoOperacion and the current texts first; Form_Load then fills and locks the
 * controls to suit the mode. Accepting runs Grabar, which validates, calls the database and leaves
 * through Salir, as the other two buttons do directly. Salir writes the outcome into the calling
 * window's Exito before closing.
 */
#include "frmServiciosLineasABM.h"

#include <QGroupBox>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmServiciosLineasABM::frmServiciosLineasABM(QWidget* padre) : Ventana(padre, QStringLiteral("Lineas de Servicios"))
{
    fraTextos = Control<QGroupBox>("fraTextos");
    txtCodigo = Control<fpText>("txtCodigo");
    txtCodigo->setMaxLength(4);
    txtCodigo->setMaximumWidth(80);
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(30);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdVolver->hide();

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Marco(fraTextos, F::Campos({{"Código", F::Fila({txtCodigo, F::Estirar()})},
                                                             {"Descripción", txtDescripcion}})),
                               F::Botones({}, {cmdAceptar, cmdCancelar, cmdVolver})}));
    resize(420, 170);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosLineasABM::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Salir(false); });
    connect(cmdVolver, &QPushButton::clicked, this, [this] { Salir(false); });
    VigilarCambios({this});
}

frmServiciosLineasABM::~frmServiciosLineasABM() = default;

bool frmServiciosLineasABM::Form_Load()
{
    NEEDED1::ConfigurarTexto(txtCodigo, false, false);
    NEEDED1::ConfigurarTexto(txtDescripcion, false, false);
    if (TipoOperacion == Modificar || TipoOperacion == Consultar) {
        txtCodigo->setText(Codigo);
        txtDescripcion->setText(Descripcion);
    }
    // The code is locked in change mode, but Grabar still sends it along with the new description.
    if (TipoOperacion == Modificar)
        txtCodigo->setEnabled(false);
    if (TipoOperacion == Consultar) {
        cmdAceptar->hide();
        cmdCancelar->hide();
        cmdVolver->show();
        fraTextos->setEnabled(false);
    }
    return true;
}

// Returns false in every case, so ValidarDatos can report and fail in one statement. A disabled
// field is not given the focus, which is the case of the code box in change mode.
bool frmServiciosLineasABM::Rechazar(const QString& mensaje, QWidget* campo)
{
    FuncionesVarias::MostrarMensaje(mensaje);
    if (campo->isEnabled())
        campo->setFocus();
    return false;
}

bool frmServiciosLineasABM::ValidarDatos()
{
    const QString codigo = txtCodigo->text().trimmed();
    if (codigo.isEmpty())
        return Rechazar(QStringLiteral("Debe ingresar un código válido"), txtCodigo);
    if (txtCodigo->text().size() < 4)
        return Rechazar(QStringLiteral("El código debe tener 4 caracteres"), txtCodigo);
    if (FuncionesVarias::ContieneEspacios(codigo))
        return Rechazar(QStringLiteral("El código no puede contener espacios en blanco"), txtCodigo);
    if (txtDescripcion->text().trimmed().isEmpty())
        return Rechazar(QStringLiteral("Debe ingresar una descripción válida"), txtDescripcion);
    return true;
}

bool frmServiciosLineasABM::Grabar()
{
    if (!ValidarDatos())
        return false;
    ClsAplicacion& app = *Aplicacion();
    const Llamada abm = Llamada(QStringLiteral("Servicios_Lineas_ABM"))
                            .Texto(TipoOperacion == Agregar ? QStringLiteral("A") : QStringLiteral("M"))
                            .Texto(Empresa)
                            .Texto(txtCodigo->text())
                            .Texto(txtDescripcion->text())
                            .Texto(Aplicacion()->Usuario);
    if (!app.ConsultarSQL(abm))
        return false;
    // A call that ran can still be refused: a number other than 0 in Error shows Mensaje and keeps
    // the window open with the typed texts. With "0" it goes on to Salir(true).
    if (app.Campo(QStringLiteral("Error")).trimmed().toInt() != 0) {
        FuncionesVarias::MostrarMensaje(app.Campo(QStringLiteral("Mensaje")));
        return false;
    }
    Salir(true);
    return true;
}

// After a save the changes are marked as saved and PuedeSalir is not asked. Otherwise PuedeSalir
// can refuse, and then the window stays open and Exito is left untouched.
void frmServiciosLineasABM::Salir(bool exito)
{
    if (exito)
        CambiosGuardados();
    else if (!PuedeSalir())
        return;
    // Exito is set by property name, so the calling window must declare it, and before close(),
    // because frmServiciosLineas reads it once the modal run ends.
    if (Ventana* lista = Llamador())
        lista->Fijar("Exito", exito);
    close();
}

ZOLM_VENTANA(frmServiciosLineasABM)

#include "moc_frmServiciosLineasABM.cpp"
