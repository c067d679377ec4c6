#pragma once
// "Promociones Activas": one active promotion put on, or taken from, the
// services the board's last search found, each answered on its own; the
// agencies of the promotion open from here. Opened modally by the
// services-on-sale board with Empresa, Conexion and the three rights.

#include "pricing/discounts/VentanaServiciosBuscados.h"

class frmServiciosPromociones : public VentanaServiciosBuscados {
    Q_OBJECT
    Q_PROPERTY(bool PermisoPromocionesModificar MEMBER PermisoPromocionesModificar)
    Q_PROPERTY(bool PermisoPromocionesAgenciasConsultar MEMBER PermisoPromocionesAgenciasConsultar)
    Q_PROPERTY(bool PermisoPromocionesAgenciasModificar MEMBER PermisoPromocionesAgenciasModificar)
public:
    explicit frmServiciosPromociones(QWidget* padre = nullptr);

    bool PermisoPromocionesModificar = false;
    bool PermisoPromocionesAgenciasConsultar = false;
    bool PermisoPromocionesAgenciasModificar = false;

    QPushButton* cmdPromocionAgencias;

    void cmdPromocionAgencias_Click();
    // The promotion's number: the combo's code; none when it is not a number.
    std::optional<int> NumeroPromocion() const;
    // The promotion's name: what follows the first "-" of the item.
    QString NombrePromocion() const;

protected:
    bool Form_Load() override;
    Llamada LlamadaItems() const override;
    Llamada LlamadaBuscar() const override;
    Llamada LlamadaAsignar(int fila, const QString& marca) const override;
    bool PuedeModificar() const override { return PermisoPromocionesModificar; }
    bool FijaAlBuscar() const override { return PermisoPromocionesModificar; }
};
