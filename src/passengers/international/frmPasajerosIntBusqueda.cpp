/*
 * Searches the server for passengers by name, document number or both, and shows the rows in a
 * grid whose columns come with the result. Buscar first applies its length rules, each with its
 * own message and focus, and calls the server only when at least one criterion has three
 * characters or more and neither has one or two. The window only consults: it passes no chosen row
 * back to its caller.
 */
#include "frmPasajerosIntBusqueda.h"

#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmPasajerosIntBusqueda::frmPasajerosIntBusqueda(QWidget* padre)
    : Ventana(padre, QStringLiteral("Búsqueda de Pasajeros Internacionales"), QStringLiteral("Servicios en Venta"))
{
    txtNombre = Control<fpText>("txtNombre");
    txtDocumento = Control<fpText>("txtDocumento");
    grdResultado = Control<vaSpread>("grdResultado");
    // Until the first search the list has no columns: the server's row set brings them.
    grdResultado->SetMaxRows(0);
    grdResultado->SetMaxCols(0);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Campos({{"Nombre:", txtNombre}, {"Documento:", txtDocumento}}), "Resultado:",
                               F::Control(grdResultado).Estira(1), F::Botones({}, {cmdBuscar, cmdVolver})}));
    resize(760, 480);
    connect(cmdBuscar, &QPushButton::clicked, this, &frmPasajerosIntBusqueda::Buscar);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // Enter in the document field only moves the focus to the search button; it doesn't call
    // Buscar.
    connect(txtDocumento, &QLineEdit::returnPressed, this, [this] { cmdBuscar->setFocus(); });
    NoSonCambios({this});
}

bool frmPasajerosIntBusqueda::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    // ConfigurarTexto goes first so that the rejected characters set next for the name are the
    // ones that stand.
    NEEDED1::ConfigurarTexto(txtNombre, false);
    // The lists keep names with blanks and apostrophes ("DE LA FUENTE O'BRIEN"): the search takes them as typed.
    txtNombre->SetCaracteresRechazados(QStringLiteral("~"));
    NEEDED1::ConfigurarTexto(txtDocumento, false);
    return true;
}

void frmPasajerosIntBusqueda::Buscar()
{
    const QString nombre = txtNombre->text(), documento = txtDocumento->text();
    // An empty name is allowed here, as it means searching by document alone. "GA" is refused even
    // beside a full document number, while "GAR" with no document goes on. The length counts
    // blanks, since the text isn't trimmed.
    if (nombre.size() == 1 || nombre.size() == 2) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Son necesarios por lo menos 3 caracteres para buscar por nombre"));
        txtNombre->setFocus();
        return;
    }
    if (documento.size() == 1 || documento.size() == 2) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Son necesarios por lo menos 3 dígitos del Número de Documento"));
        txtDocumento->setFocus();
        return;
    }
    // Lengths 1 and 2 have been ruled out above, so this leaves only the case with no criterion at
    // all.
    if (nombre.isEmpty() && documento.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar 3 caracteres del nombre y/o documento para realizar la búsqueda"));
        txtDocumento->setFocus();
        return;
    }
    // A criterion left blank is still sent, as empty text, so the call has both arguments in every
    // search.
    Aplicacion()->CargarSQL(grdResultado, Llamada(QStringLiteral("dbo.PasajerosInt_Busqueda_Gri")).Texto(nombre).Texto(documento), false,
                            true);
    if (grdResultado->MaxRows() == 0)
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se encontraron datos"));
}

ZOLM_VENTANA(frmPasajerosIntBusqueda)

#include "moc_frmPasajerosIntBusqueda.cpp"
