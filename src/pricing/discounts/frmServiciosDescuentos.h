#pragma once
// Bulk discounts: one discount item given to, or taken from, the services the
// board's last search found, each answered on its own. Opened modally by the
// services-on-sale board with Empresa (its company combo text), Conexion (its
// search key) and PermisoDescuentosModificar.

#include "VentanaServiciosBuscados.h"

class frmServiciosDescuentos : public VentanaServiciosBuscados {
    Q_OBJECT
    Q_PROPERTY(bool PermisoDescuentosModificar MEMBER PermisoDescuentosModificar)
public:
    explicit frmServiciosDescuentos(QWidget* padre = nullptr);

    bool PermisoDescuentosModificar = false;

protected:
    Llamada LlamadaItems() const override;
    Llamada LlamadaBuscar() const override;
    Llamada LlamadaAsignar(int fila, const QString& marca) const override;
    bool PuedeModificar() const override { return PermisoDescuentosModificar; }
};
