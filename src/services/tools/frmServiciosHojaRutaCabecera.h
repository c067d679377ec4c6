#pragma once
// The comment printed at the head of a dated service's route sheet: shows the
// stored one with who wrote it and when, and stores a new text.
//
//   NEEDED::MostrarHojaDeRutaCabecera(empresa, servicio, "dd/mm/yyyy hh:nn", "Trafico", false);

#include <QString>

#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class frmServiciosHojaRutaCabecera : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString Llama MEMBER Llama)
    Q_PROPERTY(bool VacioLinea MEMBER VacioLinea)
public:
    explicit frmServiciosHojaRutaCabecera(QWidget* padre = nullptr);

    static constexpr int kLargoComentario = 1800;

    QString Empresa;
    QString Servicio;
    QString Fecha;  // day first, as the session shows dates
    QString Llama;  // "Trafico" shows the traffic office's buttons
    bool VacioLinea = false;

    // The departure as both procedures take it, "mm/dd/yyyy hh:nn " with its blank.
    static QString SalidaParaServidor(const QString& fecha);

    QGroupBox* fraCabecera;
    QLabel* lblServicio;
    QLabel* lblFecha;
    QLabel* lblEmpresa;
    QGroupBox* fraComentario;
    QPlainTextEdit* txtComentario;
    QLabel* lblAltaUsuario;
    QLabel* lblAltaFecha;
    QWidget* fraBotones;
    QPushButton* cmdTraficoAceptar;
    QPushButton* cmdTraficoCancelar;
    QWidget* panFondo;
    QPushButton* cmdAceptar;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    void CargarComentarioCabecera();
    // True when the comment was stored.
    bool GrabarComentarioCabecera();
    void ComentarioCambiado();

    bool m_cargando = false;
};
