"""What figures are dressed from. Limb parts are made for the right side."""
