/*
 * Fills in the shared bulk window for discounts: the constructor passes the texts and control
 * names, and the overrides build the calls that list the items, search the services and save a
 * row. The base class decides when each call is made, so this class holds no state beyond its
 * permission flag.
 */
#include "frmServiciosDescuentos.h"

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "ui/RegistroVentanas.h"

// FallaOtrosCodigos is true, so an answer code other than "0", "1" or "2" colours the row's
// message cell as a failure, an empty code included.
frmServiciosDescuentos::frmServiciosDescuentos(QWidget* padre)
    : VentanaServiciosBuscados(padre, {.Titulo = QStringLiteral("Descuentos"),
                                       .Combo = "cboDescuentos_Items",
                                       .Selector = "cmdSeleccionarDescuentoItem",
                                       .TituloSelector = QStringLiteral("Descuentos Items"),
                                       .AyudaSelector = QStringLiteral("Selección de Descuento (CTRL-S sobre el combo)"),
                                       .Marco = QStringLiteral("Descuento"),
                                       .ColumnaItem = QStringLiteral("Descuento"),
                                       .Busqueda = "lblBusqueda",
                                       .Seleccione = QStringLiteral("Seleccione un descuento"),
                                       .TituloMensajes = QStringLiteral("Servicios Descuentos"),
                                       .Pregunta = QStringLiteral("Desea aplicar los cambios en la asignación de descuentos a los servicios?"),
                                       .Cambios = QStringLiteral("Si se realizaron cambios en la asignación de descuentos, no serán aplicados en los servicios."),
                                       .AnchoItem = 25,
                                       .AnchoMensajes = 23,
                                       .FallaOtrosCodigos = true,
                                       .OtroItem = QStringLiteral("Lleva otro descuento")})
{
}

Llamada frmServiciosDescuentos::LlamadaItems() const { return Llamada(QStringLiteral("Descuentos_Items_CB")).Texto(Empresa); }

// The item must be added before the search key, because LlamadaBuscarConexion appends the key to
// the arguments already there.
Llamada frmServiciosDescuentos::LlamadaBuscar() const
{
    Llamada l(QStringLiteral("ServiciosDescuentos_Buscar"));
    l.Texto(Item());
    return LlamadaBuscarConexion(std::move(l));
}

// The combo's whole text serves as the item's code. FijaAlBuscar is not overridden, so the combo
// has been locked since the search and this is still the item searched for.
Llamada frmServiciosDescuentos::LlamadaAsignar(int fila, const QString& marca) const
{
    return LlamadaAsignarFila(QStringLiteral("Servicios_Descuento_Asignar"), Item(), fila, marca);
}

ZOLM_VENTANA(frmServiciosDescuentos)

#include "moc_frmServiciosDescuentos.cpp"
