/*
 * Specialises the searched-services window for promotions: the base class is given its texts,
 * widths and control names, and asks back through the Llamada overrides which server calls list
 * the promotions, search the services and assign one. The code of the chosen promotion is read
 * from cboItems each time a call is built. On top of that it adds a button that opens the agencies
 * of the chosen promotion, enabled by the rights the opener sets before Form_Load.
 */
#include "frmServiciosPromociones.h"

#include <QGroupBox>
#include <QLayout>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmServiciosPromocionesAgencias.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmServiciosPromociones::frmServiciosPromociones(QWidget* padre)
    : VentanaServiciosBuscados(padre, {.Titulo = QStringLiteral("Promociones Activas"),
                                       .Combo = "cboPromociones_Items",
                                       .Selector = "cmdSeleccionarPromocionItem",
                                       .TituloSelector = QStringLiteral("Promociones Items"),
                                       .AyudaSelector = QString(),
                                       .Marco = QStringLiteral("Promociones"),
                                       .ColumnaItem = QStringLiteral("Promoción"),
                                       .Busqueda = "lblBusquedaPromociones",
                                       .Seleccione = QStringLiteral("Seleccione una promoción"),
                                       .TituloMensajes = QStringLiteral("Servicios Promociones"),
                                       .Pregunta = QStringLiteral("Desea aplicar los cambios en la asignación de promociones a los servicios?"),
                                       .Cambios = QStringLiteral("Si se realizaron cambios en la asignación de promociones, no serán aplicados en los servicios."),
                                       .AnchoItem = 28,
                                       .AnchoMensajes = 24,
                                       .FallaOtrosCodigos = false,
                                       .OtroItem = QStringLiteral("Lleva otra promoción")})
{
    cmdPromocionAgencias = Control<QPushButton>("cmdPromocionAgencias", QStringLiteral("Agencia&s"));
    cmdPromocionAgencias->setToolTip(QStringLiteral("Asignar a Agencias"));
    cmdGuardar->setToolTip(QStringLiteral("Actualizar"));
    // The button goes into a frame and layout the base constructor has already made, so this
    // cannot move ahead of the base initialisation.
    fraItem->layout()->addWidget(cmdPromocionAgencias);
    connect(cmdPromocionAgencias, &QPushButton::clicked, this, &frmServiciosPromociones::cmdPromocionAgencias_Click);
}

bool frmServiciosPromociones::Form_Load()
{
    VentanaServiciosBuscados::Form_Load();
    // Either right opens the agencies. Which of the two it was matters later, when
    // cmdPromocionAgencias_Click passes the modify right on by itself.
    cmdPromocionAgencias->setEnabled(PermisoPromocionesAgenciasConsultar || PermisoPromocionesAgenciasModificar);
    return true;
}

Llamada frmServiciosPromociones::LlamadaItems() const { return Llamada(QStringLiteral("PromocionesActivas_CB")).Texto(Empresa); }

// The arguments are positional: company, promotion code, and then whatever LlamadaBuscarConexion
// does to complete the call, which takes it over by move.
Llamada frmServiciosPromociones::LlamadaBuscar() const
{
    Llamada l(QStringLiteral("ServiciosPromociones_Buscar"));
    l.Texto(Empresa).Texto(FuncionesVarias::ComboObtenerCodigo(cboItems));
    return LlamadaBuscarConexion(std::move(l));
}

Llamada frmServiciosPromociones::LlamadaAsignar(int fila, const QString& marca) const
{
    return LlamadaAsignarFila(QStringLiteral("Servicios_Promocion_Asignar"), FuncionesVarias::ComboObtenerCodigo(cboItems), fila, marca);
}

// Item text is not enough here, because the agencies window takes an int. A code "12" gives 12;
// "A12" or an empty code gives nullopt, which the click handler treats as no promotion chosen.
std::optional<int> frmServiciosPromociones::NumeroPromocion() const
{
    bool numero = false;
    const int n = FuncionesVarias::ComboObtenerCodigo(cboItems).trimmed().toInt(&numero);
    return numero ? std::optional<int>(n) : std::nullopt;
}

// Expects items written as "12 - Verano": the dash is at 3, so the text is taken from 5, past the
// dash and the space after it, giving "Verano". An item without a dash gives an empty name.
QString frmServiciosPromociones::NombrePromocion() const
{
    const QString texto = cboItems->currentText();
    const int guion = texto.indexOf(QLatin1Char('-'));
    return guion < 0 ? QString() : texto.mid(guion + 2).trimmed();
}

void frmServiciosPromociones::cmdPromocionAgencias_Click()
{
    // A promotion whose code is not a number has no agencies to show.
    if (Item().isEmpty() || !NumeroPromocion()) {
        Plataforma::MsgBox(QStringLiteral("Seleccione una promoción"), vb::vbCritical, QStringLiteral("Servicios Promociones"), this);
        // Focus goes back to the combo just when it can take it, that is, while it is enabled and
        // visible.
        if (cboItems->isEnabled() && cboItems->isVisible())
            cboItems->setFocus();
        return;
    }
    // The dialog lives on the stack for as long as it is shown. Its properties are set before
    // CargarDatos, which comes before the modal loop so that the window opens already filled.
    // NumeroPromocion can be dereferenced because the check above returned when it was empty.
    frmServiciosPromocionesAgencias agencias(this);
    agencias.Empresa = Empresa;
    agencias.PromocionId = *NumeroPromocion();
    agencias.Nombre = NombrePromocion();
    agencias.PermisoModificar = PermisoPromocionesAgenciasModificar;
    agencias.CargarDatos();
    Plataforma::MostrarModal(&agencias);
}

ZOLM_VENTANA(frmServiciosPromociones)

#include "moc_frmServiciosPromociones.cpp"
