/*
 * Declares a window that is given a company, edits its restrictions in grids and reports the
 * outcome through a flag. The caller sets Empresa before loading and reads Exito afterwards; both
 * are also Qt properties, reachable by name. Pending edits live in the grid cells, not in members.
 */
#pragma once
// The short-section restriction of a company's services: a percentage per
// service over its fare matrix, restriction marks per agency, one save.

#include <memory>

#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsGrilla;
class fpDoubleSingle;
class vaSpread;

class frmServiciosRestriccion : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServiciosRestriccion(QWidget* padre = nullptr);
    ~frmServiciosRestriccion() override;

    QString Empresa;
    // True only after an accepted save; leaving without changes or cancelling sets it to false.
    bool Exito = false;

    QLineEdit* txtEmpresa;
    QLineEdit* txtModificacionUsuario;
    QLineEdit* txtModificacionFecha;
    vaSpread* grdPrincipal;
    vaSpread* grdAgencias;
    vaSpread* grdTarifas;
    QGroupBox* fraTarifas;
    QGroupBox* fraAgencias;
    QRadioButton* optTarifas;
    QRadioButton* optAgencias;
    fpDoubleSingle* fpIndice;
    QLabel* lblBusquedaServicios;
    QLabel* lblBusquedaAgencias;
    QPushButton* cmdAplicar;
    QPushButton* cmdCambiar;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    static inline const QColor ColorResaltado{255, 255, 0};

    void MostrarTarifas(int fila);
    void ResaltarTarifas(float p);
    void cmdAplicar_Click();
    void CambiarAgencia(int fila);
    void cmdCambiar_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    bool HayCambios() const;
    // Gives the base class this window's answer about unsaved work, from the same marks the save
    // uses.
    bool HayCambiosSinGuardar() const override { return HayCambios(); }
    int Columna(vaSpread* grilla, const char* titulo) const;

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ColorearServicio(int fila);
    void ColorearAgencia(int fila);
    QList<int> FilasElegidas(vaSpread* grilla) const;

    // Search helpers, null until Form_Load creates them; handlers must test them before use.
    std::unique_ptr<clsGrilla> m_busquedaServicios;
    std::unique_ptr<clsGrilla> m_busquedaAgencias;
};
